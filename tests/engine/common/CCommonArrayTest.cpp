/*
 * Checks CCommon's array helpers. IsInArray and IsIn2DimensionedArray find values by their text
 * forms in flat and column-and-row tables. SortArray and SortAlphaArray sort a list in place, and
 * MakeArray and ParsePermittedModes split a comma list. The sort tests install a scripted message
 * box, so an element that cannot be compared is recorded as a shown message. The other tests build
 * a fresh CCommon for each case.
 */
#include "CCommon.h"
#include "TestDoubles.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

struct SortCase {
    QVariantList input;
    QVariantList expected;
};

// QVariant's == converts between kinds; the sorts must keep each element as it was.
void expectSameElements(const QVariantList& actual, const QVariantList& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        // The kind is compared first, because QVariant's == would pass 1 against 1.0 or "1".
        EXPECT_EQ(actual[i].typeId(), expected[i].typeId()) << "at " << i;
        EXPECT_EQ(actual[i], expected[i]) << "at " << i;
    }
}

class CCommonSort : public ::testing::Test {
protected:
    ScriptedMessageBox box;
    // Installs box as the MessageBox service for each sort test; it is declared before common, so
    // it is in place for common's whole lifetime.
    Service<MessageBox>::Scoped scope{box};
    CCommon common;
};

} // namespace

TEST(CCommonIsInArray, ComparesTextForms)
{
    struct Case {
        QVariant value;
        QVariant array;
        bool expected;
    };
    // Matching is by text form and case-sensitive: 5 matches "5" and true matches "True", but "a"
    // misses "A". An empty list or an empty QVariant array finds nothing, and "" matches an empty
    // QVariant.
    const Case cases[] = {
        {5, QVariantList{"4", "5"}, true},
        {3, QVariantList{"1", "3"}, true},
        {"a", QVariantList{"A"}, false},
        {"x", QVariantList{}, false},
        {"x", QVariant(), false},
        {true, QVariantList{"True"}, true},
        {"", QVariantList{1, QVariant()}, true},
        // The walk ends at the first match, before an element without a text form.
        {"x", QVariantList{"x", Vb::Null()}, true},
    };
    for (const Case& c : cases) {
        CCommon common;
        EXPECT_EQ(common.IsInArray(c.value, c.array), c.expected)
            << c.value.toString().toStdString();
    }
}

TEST(CCommonIsIn2DimensionedArray, FindsTheRowOfAValueInAColumn)
{
    // Two columns by three rows, indexed from 1: column 1 holds K1 to K3 and column 2 holds 10, 20
    // and 30.
    TableArray table(2, 3);
    for (int row = 1; row <= 3; ++row) {
        table(1, row) = QStringLiteral("K%1").arg(row);
        table(2, row) = row * 10;
    }
    struct Case {
        QVariant value;
        int16_t column;
        bool found;
        int16_t row;
    };
    // "30" and 30 both find row 3 through the text form, while "k2" misses through case. A value
    // in the wrong column misses, and so does column 3, which is past the table.
    const Case cases[] = {
        {"K2", 1, true, 2}, {"k2", 1, false, 77}, {"30", 2, true, 3},
        {30, 2, true, 3},   {"K1", 2, false, 77}, {"K1", 3, false, 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        CCommon common;
        // Row is preset to 77, so a miss is seen to leave it untouched.
        int16_t row = 77;
        EXPECT_EQ(common.IsIn2DimensionedArray(c.value, table, c.column, row), c.found);
        EXPECT_EQ(row, c.row);
        row = 77;
        // The same table wrapped in a QVariant must give the same results as the bare table.
        EXPECT_EQ(common.IsIn2DimensionedArray(c.value, QVariant::fromValue(table), c.column, row),
                  c.found);
        EXPECT_EQ(row, c.row);
    }
    CCommon common;
    int16_t row = 77;
    // An empty array finds nothing and leaves row alone.
    EXPECT_FALSE(common.IsIn2DimensionedArray("K1", QVariant(), 1, row));
    EXPECT_EQ(row, 77);
}

TEST_F(CCommonSort, SortArrayOrdersNumbersBeforeTextsAndKeepsEqualsInOrder)
{
    // Numbers come before texts, and texts compare by character code, so "B" comes before "a". An
    // empty QVariant lands where zero would, so it comes after -1 and before 1. Equal values keep
    // their order and their kinds (1.0 before 1), dates sort earlier first, and a list holding
    // Vb::Null() is left unchanged.
    const SortCase cases[] = {
        {{3, 1, 2}, {1, 2, 3}},
        {{"b", "a", "B"}, {"B", "a", "b"}},
        {{"x", 2, QVariant(), 1}, {QVariant(), 1, 2, "x"}},
        {{QVariant(), "", -1}, {-1, QVariant(), ""}},
        {{1.0, 1, 0.5}, {0.5, 1.0, 1}},
        {{3, Vb::Null(), 1}, {3, Vb::Null(), 1}},
        {{QDate(2024, 1, 2), QDate(2024, 1, 1)}, {QDate(2024, 1, 1), QDate(2024, 1, 2)}},
        {{3, QDate(1900, 1, 1)}, {QDate(1900, 1, 1), 3}},
        {{}, {}},
        {{"z"}, {"z"}},
    };
    for (const SortCase& c : cases) {
        QVariantList values = c.input;
        common.SortArray(values);
        expectSameElements(values, c.expected);
    }
    EXPECT_TRUE(box.shown.empty());
}

TEST_F(CCommonSort, SortAlphaArrayComparesTextForms)
{
    // Numbers are ordered by their texts, so 10, 100, 9; false comes before true because "False"
    // comes before "True"; and a list holding Vb::Null() is left as it was.
    const SortCase cases[] = {
        {{10, 9, 100}, {10, 100, 9}},
        {{"b", "a", "B"}, {"B", "a", "b"}},
        {{"b", Vb::Null(), "a"}, {"b", Vb::Null(), "a"}},
        {{true, false}, {false, true}},
    };
    for (const SortCase& c : cases) {
        QVariantList values = c.input;
        common.SortAlphaArray(values);
        expectSameElements(values, c.expected);
    }
    EXPECT_TRUE(box.shown.empty());
}

TEST_F(CCommonSort, ElementsThatCannotBeComparedAreShownNotRaised)
{
    // A nested list has no comparable form; each sort still orders the other elements, leaves it
    // last, and shows one message naming the routine.
    const QVariant nested = QVariantList{1};
    QVariantList values{2, 1, nested};
    common.SortArray(values);
    expectSameElements(values, {1, 2, nested});

    values = {"b", "a", nested};
    common.SortAlphaArray(values);
    expectSameElements(values, {"a", "b", nested});

    ASSERT_EQ(box.shown.size(), 2u);
    EXPECT_EQ(box.shown[0].style, 64);
    EXPECT_TRUE(box.shown[0].prompt.contains("CCommon.SortArray"));
    EXPECT_TRUE(box.shown[1].prompt.contains("CCommon.SortAlphaArray"));
}

TEST(CCommonMakeArray, SplitsAtCommasIntoElementsFromOne)
{
    struct Case {
        QString text;
        QVariantList before;
        QVariantList expected;
        QString textAfter;
    };
    // Element 0 is an empty placeholder and the pieces start at 1. Each piece is trimmed and an
    // empty piece stays as "". A list passed in keeps its element 0, and its extra elements are
    // dropped. The text is left holding the last piece untrimmed, so " x , y " ends as " y ".
    const Case cases[] = {
        {"a, b ,,c", {}, {QVariant(), "a", "b", "", "c"}, "c"},
        {"abc", {}, {QVariant(), "abc"}, "abc"},
        {"", {}, {QVariant(), ""}, ""},
        {" x , y ", {"kept", 1, 2, 3, 4}, {"kept", "x", "y"}, " y "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        CCommon common;
        QString text = c.text;
        QVariantList array = c.before;
        common.MakeArray(text, array);
        expectSameElements(array, c.expected);
        EXPECT_EQ(text, c.textAfter);
    }
}

TEST(CCommonParsePermittedModes, CountThenModeNumbers)
{
    struct Case {
        QString modes;
        QList<int> expected;
        QString modesAfter;
    };
    // Element 0 is the count, followed by the modes, and an empty string stands for all three
    // modes. The modes text is left holding the last piece untrimmed, so "2, 3" ends as " 3".
    const Case cases[] = {
        {"", {3, 1, 2, 3}, "3"},
        {"2, 3", {2, 2, 3}, " 3"},
        {"1", {1, 1}, "1"},
    };
    for (const Case& c : cases) {
        CCommon common;
        QString modes = c.modes;
        const QVariantList result = common.ParsePermittedModes(modes).toList();
        ASSERT_EQ(result.size(), c.expected.size());
        EXPECT_EQ(result[0].typeId(), QMetaType::Int);
        for (qsizetype i = 0; i < result.size(); ++i)
            EXPECT_EQ(result[i].toInt(), c.expected[i]);
        EXPECT_EQ(modes, c.modesAfter);
    }
}
