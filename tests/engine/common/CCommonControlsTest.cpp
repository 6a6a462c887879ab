/*
 * Tests CCommon's list-box and form helpers against in-memory fakes of the list and form controls.
 * FakeList serves items and a selected index that each test sets directly. FakeForm reports a
 * fixed size and a fixed screen size, and it records the position passed to Move. The list fixture
 * builds its items from CCommon's own delimiter, so the lookups split each item into the visible
 * text before the delimiter and a key after it. Failures are caught with raisedBy and checked by
 * number and by the Class.Member source string.
 */
#include "CCommon.h"
#include "CSStack.h"
#include "ErrorCodes.h"
#include "FormControl.h"
#include "ListControl.h"
#include "TestDoubles.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// Answers the three queries the lookups make from a plain string list. List uses at, so an
// out-of-range index throws instead of reading past the end.
class FakeList : public ListControl {
public:
    QStringList items;
    // -1 stands for no selection, which the lookups must answer with empty strings.
    int selected = -1;

    int ListIndex() const override { return selected; }
    QString List(int index) const override { return items.at(index); }
    int ListCount() const override { return int(items.size()); }
};

class FakeForm : public FormControl {
public:
    // m_form decides whether CenterForm accepts the control at all; a false value lets the tests
    // reach the error path.
    FakeForm(bool form, double width, double height)
        : m_form(form), m_width(width), m_height(height)
    {
    }
    bool isForm() const override { return m_form; }
    double Width() const override { return m_width; }
    double Height() const override { return m_height; }
    void Move(double left, double top) override { moved = {left, top}; }
    // The screen size is fixed and uses the same units as Width and Height, so the expected
    // positions in CenterForm's cases can be worked out by hand.
    double ScreenWidth() const override { return 15360; }
    double ScreenHeight() const override { return 11520; }

    // Stays empty until Move is called, so tests can tell a refused form from one moved to the
    // origin.
    std::optional<std::pair<double, double>> moved;

private:
    bool m_form;
    double m_width;
    double m_height;
};

class CCommonListLookups : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString d = common.ListBoxDelimeter();
        // Mixes a padded item, an item with no delimiter, a second item with key OBJ1, and a
        // 502-character item whose characters from the 501st on are K9.
        list.items = {"Planning" + d + "OBJ1", "  Design " + d + "OBJ2 ", "NoKey",
                      "Again" + d + "OBJ1", QString(500, u'x') + "K9"};
    }

    CCommon common;
    FakeList list;
};

} // namespace

TEST(CCommonListBoxDelimeter, Is500SpacesAndACaret)
{
    const QString d = CCommon().ListBoxDelimeter();
    // The key sits after 501 characters, so the padding pushes it out of view in a list box and
    // only the text shows.
    EXPECT_EQ(d.size(), 501);
    EXPECT_EQ(d, QString(500, u' ') + "^");
}

TEST_F(CCommonListLookups, SelectedItemGivesKeyUntrimmedAndTextTrimmed)
{
    struct Case {
        int selected;
        QString id;
        QString text;
    };
    // OBJ2 keeps its trailing space because only the text is trimmed. NoKey and the no-selection
    // index -1 both give empty strings, and these are still typed as QString.
    const Case cases[] = {
        {0, "OBJ1", "Planning"},
        {1, "OBJ2 ", "Design"},
        {2, "", ""},
        {-1, "", ""},
    };
    for (const Case& c : cases) {
        list.selected = c.selected;
        const QVariant id = common.FindStringIDFromListIndex(list);
        const QVariant text = common.FindListTextFromListIndex(list);
        EXPECT_EQ(id.typeId(), QMetaType::QString);
        EXPECT_EQ(id.toString(), c.id);
        EXPECT_EQ(text.toString(), c.text);
    }
}

TEST_F(CCommonListLookups, IndexLookupsCompareTrimmedAndTakeTheFirstMatch)
{
    struct Case {
        QString wanted;
        int byText;
        int byId;
    };
    // An item without the delimiter has the empty text and, read from its 501st character on,
    // the empty key when it is short: "NoKey" answers both blank lookups.
    const Case cases[] = {
        {" Planning ", 0, -1}, {"Design", 1, -1}, {"OBJ1 ", -1, 0},    {"OBJ2", -1, 1}, {"", 2, 2},
        {"  ", 2, 2},          {"K9", -1, 4},     {"nothing", -1, -1},
    };
    // Each wanted value is looked up both ways. The first match wins, so OBJ1 gives index 0 rather
    // than the later Again item at 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wanted.toStdString());
        EXPECT_EQ(common.FindListIndexFromListText(list, c.wanted), c.byText);
        EXPECT_EQ(common.FindListIndexFromStringID(list, c.wanted), c.byId);
    }
    // An empty list answers -1 even for a blank search, which the NoKey item otherwise satisfies.
    FakeList empty;
    EXPECT_EQ(common.FindListIndexFromListText(empty, ""), -1);
    EXPECT_EQ(common.FindListIndexFromStringID(empty, ""), -1);
}

TEST(CCommonCenterForm, MovesToTheMiddleOrAlongTheTop)
{
    struct Case {
        double width;
        double height;
        bool alongTop;
        double left;
        double top;
    };
    // Worked example: (15360 - 4000) / 2 = 5680 and (11520 - 3000) / 2 = 4260. Along the top keeps
    // the left value and sets top to 0. A form larger than the screen gets negative halves,
    // unrounded: (15360 - 16360) / 2 = -500 and (11520 - 12521) / 2 = -500.5.
    const Case cases[] = {
        {4000, 3000, false, 5680, 4260},
        {4000, 3000, true, 5680, 0},
        {16360, 12521, false, -500, -500.5},
    };
    for (const Case& c : cases) {
        CCommon common;
        FakeForm form(true, c.width, c.height);
        if (c.alongTop)
            common.CenterFormAlongTop(&form);
        else
            common.CenterForm(&form);
        ASSERT_TRUE(form.moved);
        EXPECT_DOUBLE_EQ(form.moved->first, c.left);
        EXPECT_DOUBLE_EQ(form.moved->second, c.top);
    }
}

TEST(CCommonCenterForm, SomethingThatIsNotAFormRaisesNoCenterForm)
{
    CCommon common;
    FakeForm notAForm(false, 100, 100);
    const AppError e = raisedBy([&] { common.CenterForm(&notAForm); });
    EXPECT_EQ(e.number, errNoCenterForm);
    EXPECT_EQ(e.source, "CCommon.CenterForm");
    EXPECT_TRUE(e.description.isEmpty());
    // The error is raised before Move, so a refused control is left where it was.
    EXPECT_FALSE(notAForm.moved);

    // A null pointer is refused the same way, under the along-top member's own source.
    const AppError none = raisedBy([&] { common.CenterFormAlongTop(nullptr); });
    EXPECT_EQ(none.number, errNoCenterForm);
    EXPECT_EQ(none.source, "CCommon.CenterFormAlongTop");
}

TEST(CCommonGetSStack, FindsAQueueByKeyWithoutRegardToCase)
{
    KeyedList<std::shared_ptr<CSStack>> queues;
    CCommon common;
    // An empty collection gives nullptr instead of raising.
    EXPECT_EQ(common.GetSStack("OBJ1", &queues), nullptr);

    const auto queue = std::make_shared<CSStack>();
    queues.Add(queue, "obj1");
    // The queue is stored under lower case and found under upper case, so the key comparison
    // ignores case.
    EXPECT_EQ(common.GetSStack("OBJ1", &queues), queue);
    EXPECT_EQ(common.GetSStack("obj2", &queues), nullptr);
    // An empty QVariant key and a null collection both give nullptr instead of an error.
    EXPECT_EQ(common.GetSStack(QVariant(), &queues), nullptr);
    EXPECT_EQ(common.GetSStack("obj1", nullptr), nullptr);
}
