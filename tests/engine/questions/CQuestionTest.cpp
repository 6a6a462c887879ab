/*
 * Exercises CQuestion: loading answers on demand, the answer-text rows drawn for each question
 * kind, graphic info, and the XML texts of the kinds that carry XML. Tests get a question from
 * loadedQuestion, or build one with Initialize, setQuestionID and setQuestionType, and feed user
 * answers through ProcessAnswer. GetAnswerText fills a TableArray with one row per answer, holding
 * the text, the HTML fragment and the correctness in columns 1 to 3, and the row count at (0,0);
 * rows and expectRows read that layout. The reorder tests fix the draws with TiedDraws or
 * SeededRandom through Service<RandomSource>::Scoped.
 */
#include "CReferences.h"
#include "ErrorCodes.h"
#include "QuestionFixture.h"
#include "RandomSource.h"
#include "TestDoubles.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

// One answer row as read from columns 1, 2 and 3 of the array.
struct Row {
    QVariant text;
    QVariant fragment;
    QVariant correct;
};

// Rows start at 1, so the loop runs up to and including the upper bound of dimension 2.
std::vector<Row> rows(const TableArray& array)
{
    std::vector<Row> result;
    for (int r = 1; r <= array.upperBound(2); ++r)
        result.push_back({array(1, r), array(2, r), array(3, r)});
    return result;
}

// Dimension 1 must end at 3 and cell (0,0) must hold the row count before the rows are compared
// one by one.
void expectRows(const TableArray& array, const std::vector<Row>& expected)
{
    ASSERT_EQ(array.upperBound(1), 3);
    EXPECT_EQ(array(0, 0), QVariant(int(expected.size())));
    const std::vector<Row> actual = rows(array);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        // Traces the row number counted from 1, to match the array.
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(actual[i].text, expected[i].text);
        EXPECT_EQ(actual[i].fragment, expected[i].fragment);
        EXPECT_EQ(actual[i].correct, expected[i].correct);
    }
}

// The text input expected in fill-in rows. event is onclick for the listed answers and onchange
// for the row the user types into, and the value attribute is written as value =.
QString textInput(const QString& value, const char* event)
{
    return QStringLiteral(
               "<input type='text' name='Answer' value ='%1' %2='FormChanged(this.form);'>")
        .arg(value, QString::fromLatin1(event));
}

// The hidden input used by hot-spot rows; its name is the lower-case answer, unlike in the text
// input.
QString hiddenInput(const QString& value)
{
    return QStringLiteral("<input type='hidden' name='answer' value='%1'>").arg(value);
}

// A reorder question with these items.
QString listQuestion(const QStringList& items)
{
    // The header comes first, then one itemtext per item in the given order; an empty item yields
    // an empty itemtext element.
    QString xml = QStringLiteral("<question><selectionheader>Order the steps</selectionheader>");
    for (const QString& item : items)
        xml += QStringLiteral("<itemtext>") + item + QStringLiteral("</itemtext>");
    return xml + QStringLiteral("</question>");
}

// The same XML that listQuestion builds for A, B and C.
const QString kListQuestion =
    QStringLiteral("<question><selectionheader>Order the steps</selectionheader>"
                   "<itemtext>A</itemtext><itemtext>B</itemtext><itemtext>C</itemtext></question>");

} // namespace

// A fresh question has no answer list but already has a references object, and its key follows the
// question ID.
TEST(CQuestion, NewQuestionIsEmpty)
{
    CQuestion question;
    EXPECT_EQ(question.TotalScoreValue(), 0);
    EXPECT_EQ(question.Answers(), nullptr);
    EXPECT_TRUE(question.Key().isEmpty());
    EXPECT_NE(question.References(), nullptr);
    EXPECT_FALSE(question.IsAnswered() || question.IsCorrect() || question.IsMarked());
    question.setQuestionID(QStringLiteral("57"));
    EXPECT_EQ(question.Key(), question.QuestionID());
}

// On an uninitialised question, calls given kProgramCallerMarker raise and write nothing to the
// daily log. Called without it they log and return empty text or enuFAILURE. RetrieveAnswers from
// another caller goes to the severe log and not the daily one, and the daily log carries the
// question ID line. Once the question is initialised, the same call returns the stored question
// text.
TEST(CQuestion, CallerMarkerRaisesAndOtherCallersLog)
{
    TempProgramFolder folder;
    CQuestion question;
    question.setQuestionID(QStringLiteral("57"));

    const AppError error = raisedBy([&] { question.GetQuestionText(kProgramCallerMarker); });
    EXPECT_EQ(error.number, errUnanticipated);
    EXPECT_EQ(error.source, QStringLiteral("CQuestion.GetQuestionText"));
    EXPECT_TRUE(error.description.contains(QStringLiteral("CQuestion.IsInitialized")));
    EXPECT_TRUE(error.description.contains(QStringLiteral("Object not initialized.")));
    EXPECT_TRUE(writtenLogs(folder.path()).daily.isEmpty());

    question.setQuestion(QStringLiteral("What?"));
    EXPECT_EQ(question.GetQuestionText(), QString());
    TableArray array;
    EXPECT_EQ(question.GetAnswerText(array), enuFAILURE);
    question.RetrieveAnswers(QStringLiteral("someone else"));
    const WrittenLogs logs = writtenLogs(folder.path());
    EXPECT_TRUE(logs.daily.contains(QStringLiteral("CQuestion.GetQuestionText")));
    EXPECT_TRUE(logs.daily.contains(QStringLiteral("CQuestion.GetAnswerText")));
    EXPECT_TRUE(logs.daily.contains(QStringLiteral("\tQuestionID: 57")));
    EXPECT_TRUE(logs.severe.contains(QStringLiteral("CQuestion.RetrieveAnswers")));
    EXPECT_FALSE(logs.daily.contains(QStringLiteral("CQuestion.RetrieveAnswers")));

    question.Initialize(answersFile(), QStringLiteral("T1"), kProgramCallerMarker);
    EXPECT_EQ(question.GetQuestionText(kProgramCallerMarker), QStringLiteral("What?"));
}

// Single choice draws radio inputs: the chosen answer is checked, and two spaces are left where
// checked is absent. With true, the fragment becomes a selected or unselected image. Multiple
// choice uses checkboxes and checked or unchecked images, and its answer with score value 2 shows
// false in the correct column.
TEST(CQuestion, ChoiceAnswerTextRows)
{
    auto single = loadedQuestion("S1", enuQuesSingle);
    single->ProcessAnswer(userAnswer({"8"}));
    TableArray array;
    ASSERT_EQ(single->GetAnswerText(array, std::nullopt, kProgramCallerMarker), enuSUCCESS);
    expectRows(array, {{"Seven",
                        "<input type='radio'  name='Answer' value ='7' "
                        "onclick='FormChanged(this.form);'>",
                        false},
                       {"Eight",
                        "<input type='radio' checked name='Answer' value ='8' "
                        "onclick='FormChanged(this.form);'>",
                        true}});

    single->GetAnswerText(array, true, kProgramCallerMarker);
    EXPECT_EQ(array(2, 1), QVariant("<img src=images/marks/unselected.gif alt='Unselected'>"));
    EXPECT_EQ(array(2, 2), QVariant("<img src=images/marks/selected.gif alt='Selected'>"));

    auto multiple = loadedQuestion("M2", enuQuesMultiple);
    multiple->ProcessAnswer(userAnswer({"B"}));
    multiple->GetAnswerText(array, true, kProgramCallerMarker);
    EXPECT_EQ(array(2, 1), QVariant("<img src=images/marks/unchecked.gif alt='Unchecked'>"));
    EXPECT_EQ(array(2, 2), QVariant("<img src=images/marks/checked.gif alt='Checked'>"));
    EXPECT_EQ(array(3, 2), QVariant(false)) << "score value 2 is not marked correct";
    multiple->GetAnswerText(array, false, kProgramCallerMarker);
    EXPECT_EQ(array(2, 2), QVariant("<input type='checkbox' checked name='Answer' value ='B' "
                                    "onclick='FormChanged(this.form);'>"));
}

// Before any answer, an empty onchange row comes first, then the listed answers with onclick. A
// typed answer that matches a listed one, ignoring case, takes its place at the top: PARIS gives
// the Paris row with the value in lower case and onchange. A wrong answer, Rome, is put above all
// listed answers. With true, column 2 holds the plain answer text instead of an input.
TEST(CQuestion, FillInAnswerTextPutsTheCandidateFirst)
{
    auto question = loadedQuestion("F1", enuQuesBlank);
    const Row paris{"Paris", textInput("paris", "onclick"), true};
    const Row lyon{"Lyon", textInput("lyon", "onclick"), false};
    TableArray array;

    question->GetAnswerText(array, std::nullopt, kProgramCallerMarker);
    expectRows(array, {{"", textInput("", "onchange"), false}, paris, lyon});

    question->ProcessAnswer(userAnswer({"PARIS"}));
    question->GetAnswerText(array, std::nullopt, kProgramCallerMarker);
    expectRows(array, {{"Paris", textInput("paris", "onchange"), true}, lyon});

    question->ProcessAnswer(userAnswer({"Rome"}));
    question->GetAnswerText(array, std::nullopt, kProgramCallerMarker);
    expectRows(array, {{"Rome", textInput("rome", "onchange"), false}, paris, lyon});

    question->GetAnswerText(array, true, kProgramCallerMarker);
    EXPECT_EQ(array(2, 2), QVariant("Paris"));
}

// The click comes first as its own row, then the stored rectangle. Both rows carry hidden inputs
// and are marked correct, since 50x60 lies inside 10,20x110,220.
TEST(CQuestion, HotSpotAnswerTextShowsTheClickFirst)
{
    auto question = loadedQuestion("H2", enuQuesMarlix);
    question->ProcessAnswer(userAnswer({"50x60"}));
    TableArray array;
    question->GetAnswerText(array, std::nullopt, kProgramCallerMarker);
    expectRows(array, {{"50x60", hiddenInput("50x60"), true},
                       {"10,20x110,220", hiddenInput("10,20x110,220"), true}});
}

// GetAnswerText loads the answers when none are present. RetrieveAnswers reloads them: selections
// are cleared, yet the question stays answered and correct, and the total score is 3 again.
TEST(CQuestion, AnswersLoadOnFirstNeedAndReloadAfresh)
{
    auto question = std::make_shared<CQuestion>();
    question->Initialize(answersFile(), QStringLiteral("T1"), kProgramCallerMarker);
    question->setQuestionID(QStringLiteral("TS"));
    question->setQuestionType(enuQuesMultiple);
    TableArray array;
    question->GetAnswerText(array, std::nullopt, kProgramCallerMarker);
    ASSERT_NE(question->Answers(), nullptr);
    EXPECT_EQ(question->TotalScoreValue(), 3);

    question->ProcessAnswer(userAnswer({"1"}));
    ASSERT_TRUE(question->IsCorrect());
    question->RetrieveAnswers(kProgramCallerMarker);
    EXPECT_EQ(question->TotalScoreValue(), 3);
    EXPECT_TRUE(selectedIds(*question->Answers()).isEmpty());
    EXPECT_TRUE(question->IsAnswered() && question->IsCorrect());
}

// With random order on, the order is drawn when the answers load, so a second GetAnswerText gives
// the same array and not a new draw.
TEST(CQuestion, RandomAnswerOrderIsDrawnOnceWhenLoaded)
{
    SeededRandom random(3);
    Service<RandomSource>::Scoped scope(random);
    auto question = std::make_shared<CQuestion>();
    question->Initialize(answersFile(), QStringLiteral("T1"), kProgramCallerMarker);
    question->setQuestionID(QStringLiteral("TS"));
    question->setQuestionType(enuQuesMultiple);
    question->setRandomizeAnswers(true);
    TableArray first;
    TableArray second;
    question->GetAnswerText(first, std::nullopt, kProgramCallerMarker);
    question->GetAnswerText(second, std::nullopt, kProgramCallerMarker);
    EXPECT_EQ(first, second);
    QStringList texts;
    for (const Row& row : rows(first))
        texts << row.text.toString();
    EXPECT_EQ(texts.size(), 4);
}

// The file name is trimmed and one leading backslash is removed. Element 0 stays invalid, and
// height and width come back in the types they were set with, text and number.
TEST(CQuestion, GraphicInfoTrimsAndDropsOneLeadingBackslash)
{
    CQuestion question;
    question.Initialize(nullptr, QStringLiteral("T1"));
    question.setGraphicHeight(QStringLiteral("120"));
    question.setGraphicWidth(200);
    question.setGraphicFileName(QStringLiteral(" \\pics\\q1.gif "));
    QVariantList info = question.GetGraphicInfo(kProgramCallerMarker);
    ASSERT_EQ(info.size(), 4);
    EXPECT_FALSE(info[0].isValid());
    EXPECT_EQ(info[1], QVariant("pics\\q1.gif"));
    EXPECT_EQ(info[2], QVariant("120"));
    EXPECT_EQ(info[3], QVariant(200));
    question.setGraphicFileName(QStringLiteral(" pics\\q1.gif"));
    EXPECT_EQ(question.GetGraphicInfo()[1], QVariant("pics\\q1.gif"));
}

// Element 1 is the selection header and element 3 is the stored right order. With true, a fifth
// element holds the user's order, which is empty before any answer. A right answer in other letter
// case is shown in the stored answer's letters.
TEST(CQuestion, XMLAnswerTextOfAReorderQuestion)
{
    auto question = loadedQuestion("R1", enuQuesJorvel, kListQuestion);
    QVariantList array = question->GetXMLAnswerText(false, kProgramCallerMarker);
    ASSERT_EQ(array.size(), 4);
    EXPECT_EQ(array[1], QVariant("Order the steps"));
    EXPECT_EQ(array[3], QVariant("A,B,C"));

    array = question->GetXMLAnswerText(true, kProgramCallerMarker);
    ASSERT_EQ(array.size(), 5);
    EXPECT_EQ(array[4], QVariant(""));

    question->ProcessAnswer(userAnswer({items({"B", "A", "C"})}));
    EXPECT_EQ(question->GetXMLAnswerText(true, kProgramCallerMarker)[4], QVariant("B,A,C"));
    question->ProcessAnswer(userAnswer({items({"a", "b", "c"})}));
    EXPECT_EQ(question->GetXMLAnswerText(true, kProgramCallerMarker)[4], QVariant("A,B,C"))
        << "a right answer is shown in the stored answer's words";
}

TEST(CQuestion, AReorderListIsNeverDealtInItsRightOrder)
{
    // R1's right order is A, B, C; R3's A, B; R4's A, B, C, D. Dealt with draws that tie, the
    // items keep their order unless that is the right one as the answer is checked. Up and Down
    // never move an item across one without a text, and neither does the deal.
    struct Case {
        const char* name;
        const char* id;
        QStringList items;
        const char* dealt;
    };
    // For R4 both runs of two start in their right order, and each run is swapped on its own to
    // give B,A,,D,C. A and B alone can never be R1's right order, so they stay as given.
    const Case cases[] = {
        {"the right order", "R1", {"A", "B", "C"}, "C,A,B"},
        {"the right order in other letters", "R1", {"a", "b", "c"}, "c,a,b"},
        {"an item without a text keeps its place", "R1", {"A", "", "B", "C"}, "A,,C,B"},
        {"items kept apart have no other order", "R3", {"A", "", "B"}, "A,,B"},
        {"each run of items is moved on its own", "R4", {"A", "B", "", "C", "D"}, "B,A,,D,C"},
        {"another order", "R1", {"C", "B", "A"}, "C,B,A"},
        {"not the right items", "R1", {"A", "B"}, "A,B"},
    };
    // The scope installs tied as the random source for every question loaded in the loop.
    TiedDraws tied;
    Service<RandomSource>::Scoped scope(tied);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto question = loadedQuestion(c.id, enuQuesJorvel, listQuestion(c.items));
        EXPECT_EQ(question->GetXMLAnswerText(false, kProgramCallerMarker)[2], QVariant(c.dealt));
    }
}

TEST(CQuestion, AReorderListIsDealtInEveryOtherOrder)
{
    // Every order that Up and Down can put right, other than the right one; never an item moved
    // across one without a text.
    struct Case {
        const char* name;
        const char* id;
        QStringList items;
        QStringList deals;
    };
    // For three free items that means the five orders other than A,B,C. With a gap after A, only B
    // and C can swap, which gives one order. R4's two runs give three of the four combinations,
    // all but the right one.
    const Case cases[] = {
        {"items with a text only",
         "R1",
         {"A", "B", "C"},
         {"A,C,B", "B,A,C", "B,C,A", "C,A,B", "C,B,A"}},
        {"an item without a text between", "R1", {"A", "", "B", "C"}, {"A,,C,B"}},
        {"two items kept apart", "R3", {"A", "", "B"}, {"A,,B"}},
        {"two runs of two", "R4", {"A", "B", "", "C", "D"}, {"A,B,,D,C", "B,A,,C,D", "B,A,,D,C"}},
    };
    // Three hundred deals with seed 11 are expected to reach every allowed order. QMap keeps its
    // keys sorted, so the keys compare directly with each sorted list of deals.
    SeededRandom random(11);
    Service<RandomSource>::Scoped scope(random);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto question = loadedQuestion(c.id, enuQuesJorvel, listQuestion(c.items));
        QMap<QString, int> deals;
        for (int deal = 0; deal < 300; ++deal)
            ++deals[question->GetXMLAnswerText(false, kProgramCallerMarker)[2].toString()];
        EXPECT_EQ(deals.keys(), c.deals);
    }
}

// Element 2 joins the areas, each as left,top,width,height, with |^ between them; element 3 gives
// the clicks back as they were entered.
TEST(CQuestion, XMLAnswerTextOfAMultipleHotSpot)
{
    auto question = loadedQuestion("MH1", enuQuesMultipleMarlix,
                                   QStringLiteral("<question><image>map.gif</image></question>"));
    question->ProcessAnswer(userAnswer({"80x80|^10x10"}));
    const QVariantList array = question->GetXMLAnswerText(true, kProgramCallerMarker);
    ASSERT_EQ(array.size(), 4);
    EXPECT_EQ(array[1], QVariant("map.gif"));
    EXPECT_EQ(array[2], QVariant("0,0,100,100|^0,0,50,50"));
    EXPECT_EQ(array[3], QVariant("80x80|^10x10"));
}

// Kinds without XML return empty lists. Asking for the user's answer with the marker raises
// instead; without the marker the result is empty.
TEST(CQuestion, XMLTextsOfKindsWithoutXML)
{
    TempProgramFolder folder;
    auto question = loadedQuestion("S1", enuQuesSingle);
    EXPECT_TRUE(question->GetXMLQuestionText(kProgramCallerMarker).isEmpty());
    EXPECT_TRUE(question->GetXMLAnswerText(false, kProgramCallerMarker).isEmpty());
    EXPECT_EQ(raisedBy([&] { question->GetXMLAnswerText(true, kProgramCallerMarker); }).source,
              QStringLiteral("CQuestion.GetXMLAnswerText"));
    EXPECT_TRUE(question->GetXMLAnswerText(true).isEmpty());
}

// The select-and-place question text needs the answers loaded and raises until RetrieveAnswers
// runs. After that, element 3 lists each stored place as four numbers followed by a comma, with ;
// between places.
TEST(CQuestion, SelectAndPlaceQuestionTextAddsTheTargetAreas)
{
    const QString xml = QStringLiteral(
        "<question><targetimage>net.gif</targetimage><image>router.gif</image></question>");
    auto question = std::make_shared<CQuestion>();
    question->Initialize(answersFile(), QStringLiteral("T1"), kProgramCallerMarker);
    question->setQuestionID(QStringLiteral("P1"));
    question->setQuestionType(enuQuesSelectAndPlace);
    question->setXMLQuestion(xml);
    EXPECT_EQ(raisedBy([&] { question->GetXMLQuestionText(kProgramCallerMarker); }).source,
              QStringLiteral("CQuestion.GetXMLQuestionText"))
        << "the answers are not loaded here";
    question->RetrieveAnswers(kProgramCallerMarker);
    const QVariantList array = question->GetXMLQuestionText(kProgramCallerMarker);
    ASSERT_EQ(array.size(), 4);
    EXPECT_EQ(array[1], QVariant("net.gif"));
    EXPECT_EQ(array[3], QVariant("10,20,30,40,;110,20,30,40,"));
}

// Each kind shows its stored answer with the fields the question window draws: positions of the
// connections, sizes and pictures of the placements; a console answer unchanged.
TEST(CQuestion, XMLAnswerTextShowsEachKindsStoredAnswer)
{
    // Headers shared by the two list kinds.
    const QString listHeaders = QStringLiteral(
        "<question><selectionheader>s</selectionheader><answerheader>a</answerheader></question>");
    // shown is compared with the last element of the array.
    const struct {
        const char* id;
        int32_t kind;
        QString xmlQuestion;
        const char* shown; // nullptr: the stored XML itself
    } cases[] = {
        {"D1", enuQuesDropAndConnect,
         "<question><relationdescription>r</relationdescription></question>",
         "Router,1,0,Serial,Switch,0,1,1|1,1|1,1|1;Switch,1,0,Ethernet,Server,0,1,1|1,1|1,1|1"},
        {"T1", enuQuesCreateTree,
         "<question><itemdescription>i</itemdescription><treedescription>t</treedescription>"
         "</question>",
         "Sales,Company,Green;Payroll,Finance,Green"},
        {"P1", enuQuesSelectAndPlace, "<question><targetimage>t</targetimage></question>",
         "10,20,30,40,router.gif;110,20,30,40,switch.gif"},
        {"L1", enuQuesHesket, listHeaders, "A,B,C"},
        {"B1", enuQuesBuildAndReorder, listHeaders, "A,B,C"},
        {"C1", enuQuesConsole, "<console/>", nullptr},
        {"G1", enuQuesGarrow,
         "<question><imagefile>i</imagefile><initialprompt>p</initialprompt>"
         "<initialtext>t</initialtext><step/></question>",
         "config|^ok|^C:/sping host|^Reply|^C:"},
    };
    // When shown is nullptr, the expected text is the first stored answer, read back from the
    // loaded list.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto question = loadedQuestion(c.id, c.kind, c.xmlQuestion);
        const QVariantList array = question->GetXMLAnswerText(false, kProgramCallerMarker);
        ASSERT_GE(array.size(), 2);
        const QString stored = question->Answers()->Item(1)->Answer();
        EXPECT_EQ(array.last().toString(), c.shown ? QString::fromUtf8(c.shown) : stored);
    }

    // A wrong candidate's connections are shown with their positions too.
    auto question = loadedQuestion("D1", enuQuesDropAndConnect, cases[0].xmlQuestion);
    // The candidate is given as objectrelation attributes. The output follows the field order
    // object1, source1, target1, relation, object2, source2, target2 and then the three positions,
    // which keep their | separators.
    question->ProcessAnswer(userAnswer({QStringLiteral(
        "<answer><objectrelation object1='A' source1='1' target1='0' relation='R' object2='B' "
        "source2='0' target2='1' object1position='5|6' object2position='7|8' "
        "relationposition='9|9'/></answer>")}));
    ASSERT_FALSE(question->IsCorrect());
    EXPECT_EQ(question->GetXMLAnswerText(true, kProgramCallerMarker).last(),
              QVariant("A,1,0,R,B,0,1,5|6,7|8,9|9"));
}
