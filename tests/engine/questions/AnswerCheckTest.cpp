/*
 * Drives CQuestion::ProcessAnswer through every question kind: each case loads a question by ID
 * and kind, feeds it the candidate's entries, then reads IsAnswered, IsCorrect and which answers
 * end up selected. An entry that matches no stored answer is kept as a pseudo answer under
 * kPseudo, holding the raw first entry and a score value. The builders produce the markup that the
 * connection, tree, placement, console and command-line kinds read. Further tests cover answering
 * again, ClearAnswer and the errors raised on bad input or on an unloaded question.
 */
#include "ErrorCodes.h"
#include "QuestionFixture.h"
#include "TestDoubles.h"

#include <gtest/gtest.h>

namespace {

const QString kPseudo = QStringLiteral("99999");

// Every relation puts the same pos in all three position attributes, "9|9" by default, while
// source and target flags stay fixed; the cases expect positions not to count.
QString relation(const QString& o1, const QString& r, const QString& o2, const QString& pos = "9|9")
{
    return QStringLiteral("<objectrelation object1='%1' source1='1' target1='0' relation='%2' "
                          "object2='%3' source2='0' target2='1' object1position='%4' "
                          "object2position='%4' relationposition='%4'/>")
        .arg(o1, r, o2, pos);
}

// The image is fixed, so nodes differ only by caption and parent.
QString node(const QString& caption, const QString& parent)
{
    return QStringLiteral("<answernode caption='%1' parent='%2' image='Green'/>")
        .arg(caption, parent);
}

// Each chained arg fills the lowest remaining marker, so left, top, image and size take %1 to %4,
// and the size lands in both width and height. For example, placement(110, 20, "switch.gif") gives
// left='110' top='20' width='99' height='99'.
QString placement(int left, int top, const QString& image, int size = 99)
{
    return QStringLiteral("<marlix left='%1' top='%2' width='%4' height='%4' image='%3'/>")
        .arg(left)
        .arg(top)
        .arg(image)
        .arg(size);
}

// A console control always has an empty items list; selected is "1" for the check box below and
// empty elsewhere.
QString control(const QString& type, const QString& name, const QString& text,
                const QString& selected)
{
    return QStringLiteral("<control><type>%1</type><name>%2</name><text>%3</text>"
                          "<selected>%4</selected><items></items></control>")
        .arg(type, name, text, selected);
}

// Every step is marked thisstep 1, so steps differ only by command, response and prompt.
QString step(const QString& command, const QString& response, const QString& prompt)
{
    return QStringLiteral("<step><command>%1</command><response>%2</response>"
                          "<prompt>%3</prompt><thisstep>1</thisstep></step>")
        .arg(command, response, prompt);
}

// Wraps the console, command-line, connection and tree bodies in the answer element their checks
// read.
QString answer(const QString& body)
{
    return QStringLiteral("<answer>") + body + QStringLiteral("</answer>");
}

// Shared controls and steps let cases compare one changed item against an identical one. The
// console case with "Server011" differs from kTextBox by a single character.
const QString kTextBox = control("Textbox", "txtName", "Server01", "");
const QString kCheckBox = control("CheckBox", "chkLog", "Enable logging", "1");
const QString kConfig = step("config", "ok", "C:");
const QString kPing = step("ping host", "Reply", "C:");

// Each case is one ProcessAnswer call and what it must leave behind. pseudoScore is compared only
// when the selected list holds kPseudo, and it defaults to 0.
struct CheckCase {
    const char* name;
    QString questionID;
    int32_t kind;
    QStringList entries;
    bool correct;
    QStringList selected; // the selected answers afterwards, the pseudo answer as "99999"
    int16_t pseudoScore = 0;
};

} // namespace

TEST(AnswerCheck, EveryKindDecidesAndRecords)
{
    // Selected IDs come back in stored order, not entry order: multiple-choice entries 3 and 1
    // give 1, 3. A right fill-in selects the stored answer, as PARIS selects 21, and a stored
    // wrong text selects its own answer, as Lyon selects 22; any other text becomes the pseudo
    // answer. Hot-spot kinds always select the pseudo answer and mark a right click with score
    // value 1, except MH2, which is right yet scored 0. MH3 has no areas, so an empty entry is
    // right. A list item must equal a stored item, not just lie inside one, so AB with A fails for
    // L2.
    const CheckCase cases[] = {
        // Choice: every chosen answer acceptable, as many chosen as answers of score value 1.
        {"single right", "S1", enuQuesSingle, {"8"}, true, {"8"}},
        {"single wrong", "S1", enuQuesSingle, {"7"}, false, {"7"}},
        {"multiple right", "M1", enuQuesMultiple, {"1", "3"}, true, {"1", "3"}},
        {"multiple right, other order", "M1", enuQuesMultiple, {"3", "1"}, true, {"1", "3"}},
        {"multiple partial", "M1", enuQuesMultiple, {"1"}, false, {"1"}},
        {"multiple with a wrong one",
         "M1",
         enuQuesMultiple,
         {"1", "2", "3"},
         false,
         {"1", "2", "3"}},
        {"multiple empty", "M1", enuQuesMultiple, {}, false, {}},
        {"score value 2 is acceptable", "M2", enuQuesMultiple, {"B"}, true, {"B"}},
        {"score value 1 alone", "M2", enuQuesMultiple, {"A"}, true, {"A"}},
        {"one too many", "M2", enuQuesMultiple, {"A", "B"}, false, {"A", "B"}},
        {"ID in other case", "M2", enuQuesMultiple, {"a"}, true, {"A"}},
        // Fill in the blank: letter case aside, nothing trimmed.
        {"fill in right", "F1", enuQuesBlank, {"PARIS"}, true, {"21"}},
        {"fill in stored wrong answer", "F1", enuQuesBlank, {"Lyon"}, false, {"22"}},
        {"fill in leading blank", "F1", enuQuesBlank, {" Paris"}, false, {kPseudo}},
        {"fill in empty", "F1", enuQuesBlank, {""}, false, {kPseudo}},
        {"fill in second accepted text", "F2", enuQuesBlank, {"Color"}, true, {"32"}},
        // Hot spot: the first rectangle holding the click decides.
        {"hot spot in a wrong rectangle first", "H1", enuQuesMarlix, {"60x60"}, false, {kPseudo}},
        {"hot spot right", "H1", enuQuesMarlix, {"150x150"}, true, {kPseudo}, 1},
        {"hot spot outside", "H1", enuQuesMarlix, {"300x300"}, false, {kPseudo}},
        {"hot spot empty", "H1", enuQuesMarlix, {""}, false, {kPseudo}},
        // Multiple hot spot: points paired one to one with the areas, in any click order.
        {"multi hot spot nested, small area clicked first",
         "MH1",
         enuQuesMultipleMarlix,
         {"10x10|^80x80"},
         true,
         {kPseudo},
         1},
        {"multi hot spot nested, large area clicked first",
         "MH1",
         enuQuesMultipleMarlix,
         {"80x80|^10x10"},
         true,
         {kPseudo},
         1},
        {"multi hot spot both in one area",
         "MH1",
         enuQuesMultipleMarlix,
         {"80x80|^90x90"},
         false,
         {kPseudo}},
        {"multi hot spot one point", "MH1", enuQuesMultipleMarlix, {"10x10"}, false, {kPseudo}},
        {"multi hot spot empty", "MH1", enuQuesMultipleMarlix, {""}, false, {kPseudo}},
        {"multi hot spot with score value 0",
         "MH2",
         enuQuesMultipleMarlix,
         {"250x50|^50x50"},
         true,
         {kPseudo},
         0},
        {"multi hot spot without areas", "MH3", enuQuesMultipleMarlix, {""}, true, {kPseudo}, 1},
        // Drag and connect: the same connections, any order and case, positions aside.
        {"connections right",
         "D1",
         enuQuesDropAndConnect,
         {answer(relation("switch", "ethernet", "server") +
                 relation("Router", "Serial", "Switch"))},
         true,
         {"71"}},
        {"connections partial",
         "D1",
         enuQuesDropAndConnect,
         {answer(relation("Router", "Serial", "Switch"))},
         false,
         {kPseudo}},
        {"connection twice instead of two",
         "D1",
         enuQuesDropAndConnect,
         {answer(relation("Router", "Serial", "Switch") + relation("Router", "Serial", "Switch"))},
         false,
         {kPseudo}},
        {"connection with a wrong relation",
         "D1",
         enuQuesDropAndConnect,
         {answer(relation("Router", "Serial", "Switch") + relation("Switch", "Serial", "Server"))},
         false,
         {kPseudo}},
        {"no connections", "D1", enuQuesDropAndConnect, {answer("")}, false, {kPseudo}},
        // Create a tree.
        {"tree right",
         "T1",
         enuQuesCreateTree,
         {answer(node("payroll", "finance") + node("Sales", "Company"))},
         true,
         {"81"}},
        {"tree with a node under another parent",
         "T1",
         enuQuesCreateTree,
         {answer(node("Payroll", "Company") + node("Sales", "Company"))},
         false,
         {kPseudo}},
        // Select and place: left, top and picture count, sizes do not.
        {"placement right",
         "P1",
         enuQuesSelectAndPlace,
         {"<answers><answer>" + placement(110, 20, "switch.gif") + placement(10, 20, "router.gif") +
          "</answer></answers>"},
         true,
         {"91"}},
        {"placement moved",
         "P1",
         enuQuesSelectAndPlace,
         {"<answers><answer>" + placement(10, 20, "router.gif") + placement(111, 20, "switch.gif") +
          "</answer></answers>"},
         false,
         {kPseudo}},
        // Build list: exactly the stored items, any order.
        {"list in other order", "L1", enuQuesHesket, {items({"C", "a", "B"})}, true, {"101"}},
        {"list short", "L1", enuQuesHesket, {items({"A", "B"})}, false, {kPseudo}},
        {"list long", "L1", enuQuesHesket, {items({"A", "B", "C", "D"})}, false, {kPseudo}},
        {"list item only inside a stored one",
         "L2",
         enuQuesHesket,
         {items({"AB", "A"})},
         false,
         {kPseudo}},
        {"list with its items swapped", "L2", enuQuesHesket, {items({"B", "AB"})}, true, {"102"}},
        {"list repeats the wrong item",
         "L3",
         enuQuesHesket,
         {items({"A", "B", "B"})},
         false,
         {kPseudo}},
        {"list repeats the right item",
         "L3",
         enuQuesHesket,
         {items({"B", "A", "A"})},
         true,
         {"103"}},
        {"stored list without items", "L4", enuQuesHesket, {items({})}, false, {kPseudo}},
        // Reorder and build-and-reorder: the whole string, letter case aside.
        {"reorder right", "R1", enuQuesJorvel, {items({"a", "b", "c"})}, true, {"111"}},
        {"reorder swapped", "R1", enuQuesJorvel, {items({"B", "A", "C"})}, false, {kPseudo}},
        {"reorder without items both sides", "R2", enuQuesJorvel, {items({})}, true, {"112"}},
        {"build and reorder right",
         "B1",
         enuQuesBuildAndReorder,
         {items({"A", "B", "C"})},
         true,
         {"121"}},
        {"build and reorder short",
         "B1",
         enuQuesBuildAndReorder,
         {items({"A", "B"})},
         false,
         {kPseudo}},
        // Console: every stored control among the candidate's, which lists every control.
        {"console with further controls",
         "C1",
         enuQuesConsole,
         {answer(control("TabStrip", "tabs", "", "") + kCheckBox + kTextBox)},
         true,
         {"131"}},
        {"console in other case",
         "C1",
         enuQuesConsole,
         {answer(control("textbox", "TXTNAME", "server01", "") + kCheckBox)},
         true,
         {"131"}},
        {"console with a control missing",
         "C1",
         enuQuesConsole,
         {answer(kTextBox)},
         false,
         {kPseudo}},
        {"console with a longer text",
         "C1",
         enuQuesConsole,
         {answer(control("Textbox", "txtName", "Server011", "") + kCheckBox)},
         false,
         {kPseudo}},
        // Command line: every stored step among the candidate's, which may hold more.
        {"command line with an extra step",
         "G1",
         enuQuesGarrow,
         {answer(kConfig + step("dir", "files", "C:") + kPing)},
         true,
         {"141"}},
        {"command line lacking a step", "G1", enuQuesGarrow, {answer(kConfig)}, false, {kPseudo}},
        {"stored step only inside a longer command",
         "G1",
         enuQuesGarrow,
         {answer(step("ipconfig", "ok", "C:") + kPing)},
         false,
         {kPseudo}},
        {"command line step twice", "G1", enuQuesGarrow, {answer(kPing + kPing)}, false, {kPseudo}},
    };
    // Each case loads its own question, so no answer carries from one case into the next.
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto question = loadedQuestion(c.questionID, c.kind);
        // ProcessAnswer returns false on a normal check, wrong answers included, and marks the
        // question answered either way.
        EXPECT_FALSE(question->ProcessAnswer(userAnswer(c.entries)));
        EXPECT_TRUE(question->IsAnswered());
        EXPECT_EQ(question->IsCorrect(), c.correct);
        CAnswers& answers = *question->Answers();
        EXPECT_EQ(selectedIds(answers), c.selected);
        // When the pseudo answer is selected it holds the first entry unchanged, so " Paris" keeps
        // its leading blank. Otherwise no pseudo answer may exist at all, selected or not.
        if (c.selected.contains(kPseudo)) {
            EXPECT_EQ(answers.Item(kPseudo)->Answer(), c.entries.value(0));
            EXPECT_EQ(answers.Item(kPseudo)->ScoreValue(), c.pseudoScore);
        } else {
            EXPECT_FALSE(answers.ItemExists(kPseudo));
        }
    }
}

// Answering again replaces the last check rather than adding to it. Rome then Nice leave one
// pseudo answer, holding Nice, beside the stored 21 and 22, and the right answer paris removes it.
TEST(AnswerCheck, ANewCheckStartsFromScratch)
{
    auto question = loadedQuestion("F1", enuQuesBlank);
    question->ProcessAnswer(userAnswer({"Rome"}));
    question->ProcessAnswer(userAnswer({"Nice"}));
    CAnswers& answers = *question->Answers();
    EXPECT_EQ(answerIds(answers), QStringList({"21", "22", kPseudo}));
    EXPECT_EQ(answers.Item(kPseudo)->Answer(), QStringLiteral("Nice"));

    question->ProcessAnswer(userAnswer({"paris"}));
    EXPECT_TRUE(question->IsCorrect());
    EXPECT_EQ(answerIds(answers), QStringList({"21", "22"}));

    // For a choice question the second entry replaces the first selection, so 1, 2 followed by 3,
    // 1 leaves only 1 and 3 selected and the answer right.
    auto choice = loadedQuestion("M1", enuQuesMultiple);
    choice->ProcessAnswer(userAnswer({"1", "2"}));
    choice->ProcessAnswer(userAnswer({"3", "1"}));
    EXPECT_TRUE(choice->IsCorrect());
    EXPECT_EQ(selectedIds(*choice->Answers()), QStringList({"1", "3"}));
}

TEST(AnswerCheck, ClearAnswerTakesTheAnswerBack)
{
    auto question = loadedQuestion("F1", enuQuesBlank);
    question->ProcessAnswer(userAnswer({"Rome"}));
    question->ProcessAnswer(userAnswer({"Paris"}));
    ASSERT_TRUE(question->IsCorrect());
    // ClearAnswer returns false and resets both flags and every selection, even after a right
    // answer.
    EXPECT_FALSE(question->ClearAnswer());
    EXPECT_FALSE(question->IsAnswered());
    EXPECT_FALSE(question->IsCorrect());
    EXPECT_TRUE(selectedIds(*question->Answers()).isEmpty());
}

TEST(AnswerCheck, FailuresAreRaisedAndLeaveIsAnsweredAlone)
{
    auto question = loadedQuestion("M1", enuQuesMultiple);
    // Answer 9 is not stored for M1, so ProcessAnswer raises errUnanticipated under its own source
    // and the question stays unanswered.
    AppError error = raisedBy([&] { question->ProcessAnswer(userAnswer({"1", "9"})); });
    EXPECT_EQ(error.number, errUnanticipated);
    EXPECT_EQ(error.source, QStringLiteral("CQuestion.ProcessAnswer"));
    EXPECT_FALSE(question->IsAnswered());

    question->ProcessAnswer(userAnswer({"1", "3"}));
    ASSERT_TRUE(question->IsAnswered());
    // A bare "1" that userAnswer did not build is passed too, and the earlier answered state must
    // stay as it was.
    raisedBy([&] { question->ProcessAnswer(QStringLiteral("1")); });
    EXPECT_TRUE(question->IsAnswered());

    auto list = loadedQuestion("L1", enuQuesHesket);
    // A list question raises on an entry holding one empty item. An empty entry list is passed as
    // well, and its error is not inspected.
    error = raisedBy([&] { list->ProcessAnswer(userAnswer({""})); });
    EXPECT_EQ(error.source, QStringLiteral("CQuestion.ProcessAnswer"));
    raisedBy([&] { list->ProcessAnswer(userAnswer({})); });

    // This question has only its type set and has never been loaded, so ClearAnswer on it raises
    // with CQuestion.ClearAnswer as source.
    auto unloaded = std::make_shared<CQuestion>();
    unloaded->setQuestionType(enuQuesSingle);
    EXPECT_EQ(raisedBy([&] { unloaded->ClearAnswer(); }).source,
              QStringLiteral("CQuestion.ClearAnswer"));
}
