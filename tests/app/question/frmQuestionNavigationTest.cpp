// Whole questions driven through the window: the candidate answers, presses Next, and the window
// either stays with the answer and explanation or shows the next question.
#include "QuestionWindowSupport.h"

namespace {

// One row of the Next table: the session's mode and display mode, the question to show, the answer
// to give, and whether the first Next should keep the question on screen.
struct NextCase {
    const char* name;
    int16_t mode;
    int16_t displayMode;
    const char* question;
    // Answer IDs to click, "type:" and a text to type, or empty for no answer.
    const char* answer;
    // True when the first Next is expected to keep the question with its answers and explanation
    // showing; false when it goes straight to another question.
    bool stays;
};

// The fixture's window setup combined with the parameter, so each NextCase runs in a fresh
// session.
class NextTable : public QuestionWindowFixture, public ::testing::WithParamInterface<NextCase> {};

// Found by gtest through argument-dependent lookup; it prints just the case name in failure
// messages, where the raw struct's bytes would otherwise appear.
void PrintTo(const NextCase& c, std::ostream* out)
{
    *out << c.name;
}

TEST_P(NextTable, NextStaysWithTheAnswerOrMovesOn)
{
    const NextCase& c = GetParam();
    startSession(c.mode, c.displayMode);
    showQuestion(QString::fromLatin1(c.question));
    // Read before answering so that a staying case can check the header did not change.
    const QString header = text("lblQuestionHeader");

    const QString answer = QString::fromLatin1(c.answer);
    // A "type:" answer is typed into the fill-in box without its five-character prefix, so
    // "type:router" types "router". Any other non-empty answer is a comma-separated list of IDs,
    // each clicked in turn: "M1,M3" clicks two boxes. An empty answer clicks nothing.
    if (answer.startsWith(QStringLiteral("type:")))
        QTest::keyClicks(control<QLineEdit>(QStringLiteral("txtAnswer")), answer.mid(5));
    else if (!answer.isEmpty())
        for (const QString& id : answer.split(u','))
            box(id)->click();
    click(QStringLiteral("btnNext"));
    // No message box may appear. The streamed prompt is evaluated only when the assertion fails,
    // so front() is read only when the list is non-empty.
    ASSERT_TRUE(boxes.shown.empty()) << boxes.shown.front().prompt.toStdString();

    if (!c.stays) {
        EXPECT_NE(window->ShownQuestionID(), QString::fromLatin1(c.question));
        // The number in the header is the question's position in the default order, and the total
        // is the session's five questions.
        EXPECT_EQ(text("lblQuestionHeader"),
                  QStringLiteral("Question %1 / 5").arg(shownQuestion()->OriginalNavPosition()));
        EXPECT_FALSE(control<QWidget>(QStringLiteral("lblEnhancedExplanation"))->isVisible());
        return;
    }
    // The staying branch: same question and same header, with the answers, explanation, header and
    // picture all showing.
    EXPECT_EQ(window->ShownQuestionID(), QString::fromLatin1(c.question));
    EXPECT_EQ(text("lblQuestionHeader"), header);
    EXPECT_TRUE(window->AnswersShown());
    EXPECT_TRUE(control<QWidget>(QStringLiteral("lblEnhancedExplanation"))->isVisible());
    EXPECT_TRUE(control<QWidget>(QStringLiteral("lblExplanationHeader"))->isVisible());
    EXPECT_TRUE(control<QWidget>(QStringLiteral("imgQuestion"))->isVisible());
    // The explanation is already on screen, so its button stays disabled.
    EXPECT_FALSE(control<QPushButton>(QStringLiteral("btnExplanation"))->isEnabled());

    // The second Next moves on whatever the engine says.
    click(QStringLiteral("btnNext"));
    // The second Next is made after the answers are shown, and it leaves even in the cases that
    // stayed.
    EXPECT_NE(window->ShownQuestionID(), QString::fromLatin1(c.question));
    EXPECT_FALSE(window->AnswersShown());
}

// Traced from the rows: Study with WhenIncorrect stays on W1 and on M1, which is half of a
// multiple answer, but moves on with R1. Study with All stays for any answer given, even a right
// one, and moves on with none. Cert with WhenComplete and Study with WhenPrompted move on with a
// wrong answer. Each instance is named by its case's name field.
INSTANTIATE_TEST_SUITE_P(
    Questions, NextTable,
    ::testing::Values(
        NextCase{"StudyWhenIncorrectSingleWrong", tstStudy, ansrWhenIncorrect, "q1", "W1", true},
        NextCase{"StudyWhenIncorrectSingleRight", tstStudy, ansrWhenIncorrect, "q1", "R1", false},
        NextCase{"StudyWhenIncorrectMultipleHalf", tstStudy, ansrWhenIncorrect, "q2", "M1", true},
        NextCase{"StudyAllMultipleRight", tstStudy, ansrAll, "q2", "M1,M3", true},
        NextCase{"StudyAllFillInRight", tstStudy, ansrAll, "q3", "type:router", true},
        NextCase{"StudyAllPictureNone", tstStudy, ansrAll, "q4", "", false},
        NextCase{"StudyWhenIncorrectFillInWrong", tstStudy, ansrWhenIncorrect, "q3", "type:switch",
                 true},
        NextCase{"StudyAllPictureRight", tstStudy, ansrAll, "q4", "P1", true},
        NextCase{"CertWhenCompleteSingleWrong", tstCert, ansrWhenComplete, "q1", "W1", false},
        NextCase{"CustomAllFillInNone", tstCustom, ansrAll, "q3", "", false},
        NextCase{"StudyWhenPromptedSingleWrong", tstStudy, ansrWhenPrompted, "q1", "W1", false}),
    [](const auto& info) { return std::string(info.param.name); });

using QuestionWindowTest = QuestionWindowFixture;

TEST_F(QuestionWindowTest, TheFirstDisplayShowsHeaderModeAndButtonsOfTheMode)
{
    startSession(tstStudy, ansrWhenIncorrect);
    // A new session opens at the first of its five questions.
    EXPECT_EQ(text("lblQuestionHeader"), "Question 1 / 5");
    EXPECT_EQ(text("lblMode"), "Study Mode");
    EXPECT_TRUE(control<QWidget>(QStringLiteral("lblMode"))->isVisible());
    EXPECT_TRUE(control<QWidget>(QStringLiteral("chkMark"))->isVisible());
    // The sort label shows only when a non-default order is in use; see the last test.
    EXPECT_FALSE(control<QWidget>(QStringLiteral("lblSort"))->isVisible());
    // On the first question, Previous is disabled both as a button and as a menu entry.
    EXPECT_FALSE(control<QPushButton>(QStringLiteral("btnPrevious"))->isEnabled());
    EXPECT_FALSE(entry(QStringLiteral("mnuPrevious"))->isEnabled());
    EXPECT_TRUE(control<QPushButton>(QStringLiteral("btnNext"))->isEnabled());
    EXPECT_FALSE(control<QWidget>(QStringLiteral("lblQuestionID"))->isVisible());
    EXPECT_TRUE(control<QWidget>(QStringLiteral("framTimer"))->isVisible());
    // The End Test button and the Score menu entry carry the same caption.
    EXPECT_EQ(control<QPushButton>(QStringLiteral("btnEndTest"))->text(),
              entry(QStringLiteral("mnuScore"))->text());

    // Tags format the question; everything else in it is shown as the characters it holds.
    const QString question = richText(QStringLiteral("lblEnhancedQuestion"));
    // The check reads the rich text, so formatting tags appear in it as markup.
    EXPECT_TRUE(question.contains("Which protocol <b>is</b> right?")) << question.toStdString();

    click(QStringLiteral("btnNext"));
    EXPECT_EQ(text("lblQuestionHeader"), "Question 2 / 5");
    EXPECT_TRUE(control<QPushButton>(QStringLiteral("btnPrevious"))->isEnabled());
    // Previous is enabled from the second question on, and it returns to the first.
    click(QStringLiteral("btnPrevious"));
    EXPECT_EQ(text("lblQuestionHeader"), "Question 1 / 5");
}

TEST_F(QuestionWindowTest, ACertificationTestNamesItsModeAndPutsInstructionsForExplanation)
{
    startSession(tstCert, ansrWhenComplete);
    EXPECT_EQ(text("lblMode"), "Certification Mode");
    // In certification mode the Instructions button sits exactly where the Explanation button
    // would be.
    EXPECT_EQ(control<QPushButton>(QStringLiteral("btnInstructions"))->pos(),
              control<QPushButton>(QStringLiteral("btnExplanation"))->pos());
}

TEST_F(QuestionWindowTest, NextOnTheLastQuestionOpensTheQuestionListAtIt)
{
    startSession(tstStudy, ansrWhenComplete);
    QStringList asked;
    // The fifth press is on the last question; instead of moving on, it opens the question list.
    for (int i = 0; i < 5; ++i) {
        asked << window->ShownQuestionID();
        click(QStringLiteral("btnNext"));
    }
    EXPECT_EQ(asked.size(), 5);
    // Both the window and the engine stay on the last question that was asked.
    EXPECT_EQ(window->ShownQuestionID(), asked.last());
    EXPECT_EQ(questions().GetCurrentQuestionID(), asked.last());
    // The list takes the question window's place.
    EXPECT_NE(app::Form::LoadedForm(QStringLiteral("frmQuestionList")), nullptr);
    // The question window is unloaded once the list replaces it.
    EXPECT_FALSE(window->IsLoaded());
}

TEST_F(QuestionWindowTest, MarkingAQuestionTurnsReviewMarkedOnAndOff)
{
    startSession(tstStudy, ansrWhenComplete);
    QAction* reviewMarked = entry(QStringLiteral("mnuReviewMarked"));
    // With no question marked, Review Marked starts disabled.
    EXPECT_FALSE(reviewMarked->isEnabled());
    const QString first = window->ShownQuestionID();

    control<QCheckBox>(QStringLiteral("chkMark"))->click();
    click(QStringLiteral("btnNext"));
    // The mark is saved when Next is pressed, and marking one question is enough to enable Review
    // Marked.
    EXPECT_TRUE(questions().Item(first)->IsMarked());
    EXPECT_TRUE(reviewMarked->isEnabled());

    // Going back shows the saved mark. Unticking it and pressing Next clears the mark, and Review
    // Marked is disabled again.
    click(QStringLiteral("btnPrevious"));
    EXPECT_TRUE(control<QCheckBox>(QStringLiteral("chkMark"))->isChecked());
    control<QCheckBox>(QStringLiteral("chkMark"))->click();
    click(QStringLiteral("btnNext"));
    EXPECT_FALSE(questions().Item(first)->IsMarked());
    EXPECT_FALSE(reviewMarked->isEnabled());
}

TEST_F(QuestionWindowTest, TheExplanationNamesTheAnswerTheObjectiveAndTheSubObjective)
{
    startSession(tstStudy, ansrAll);
    showQuestion(QStringLiteral("q3"));
    QTest::keyClicks(control<QLineEdit>(QStringLiteral("txtAnswer")), QStringLiteral("hub"));
    click(QStringLiteral("btnNext"));
    // Carriage returns are stripped so the comparison holds whether lines end in CR LF or LF. The
    // typed "hub" is wrong, and All mode shows the correct answer in the explanation anyway.
    EXPECT_EQ(richText(QStringLiteral("lblEnhancedExplanation")).replace(u'\r', QString()),
              "Correct Answer: Router\n\nBecause q3.\n\nExam Objective:\nConfigure access\n\n"
              "Exam SubObjective(s):\nGrant share access");

    // Without a sub-objective the text ends with the objective.
    showQuestion(QStringLiteral("q4"));
    // Displaying q4 with answers shown, without answering it, brings up its explanation.
    window->Display(true, true);
    EXPECT_TRUE(richText(QStringLiteral("lblEnhancedExplanation"))
                    .endsWith("Exam Objective:\nConfigure access"));
    // A display without the answer hides it again.
    window->Display(false, false);
    EXPECT_FALSE(control<QWidget>(QStringLiteral("lblEnhancedExplanation"))->isVisible());
    // With the explanation hidden, its button is enabled again.
    EXPECT_TRUE(control<QPushButton>(QStringLiteral("btnExplanation"))->isEnabled());
}

TEST_F(QuestionWindowTest, CorrectRowsAreYellowOnlyWhileAnswersAreShown)
{
    startSession(tstStudy, ansrAll);
    showQuestion(QStringLiteral("q2"));
    auto* first = control<OrrinControl>(QStringLiteral("lblEnhancedAnswer1"));
    // Before answers are shown, even a correct row lacks the compared background.
    EXPECT_NE(first->ActualBackcolor(), 0x0000FFFFu);
    // After the display, rows 1 and 3, the correct M1 and M3, take that background and row 2 does
    // not.
    window->Display(true, true);
    EXPECT_EQ(control<OrrinControl>(QStringLiteral("lblEnhancedAnswer1"))->ActualBackcolor(),
              0x0000FFFFu);
    EXPECT_NE(control<OrrinControl>(QStringLiteral("lblEnhancedAnswer2"))->ActualBackcolor(),
              0x0000FFFFu);
    EXPECT_EQ(control<OrrinControl>(QStringLiteral("lblEnhancedAnswer3"))->ActualBackcolor(),
              0x0000FFFFu);

    // A correct picture gets a yellow frame behind it.
    showQuestion(QStringLiteral("q4"));
    window->Display(true, true);
    // control returns null for a widget that does not exist. The frame label exists only behind
    // the correct picture, P1, and there is none for P2.
    EXPECT_NE(control<QLabel>(QStringLiteral("lblAnswer1")), nullptr);
    EXPECT_EQ(control<QLabel>(QStringLiteral("lblAnswer2")), nullptr);
}

TEST_F(QuestionWindowTest, AnEarlierChoiceIsTickedAgainAndLockedWhenChangesAreBarred)
{
    // This session bars changing an answer once it has been handed in, which the locked boxes at
    // the end of the test check.
    startSession(tstStudy, ansrWhenComplete, timrText, false);
    showQuestion(QStringLiteral("q2"));
    // The pending list grows to M4, M1, M3. Clicking M4 again removes it, and M3, the last entry,
    // takes its slot, leaving M3, M1.
    box(QStringLiteral("M4"))->click();
    box(QStringLiteral("M1"))->click();
    box(QStringLiteral("M3"))->click();
    box(QStringLiteral("M4"))->click();
    // The last entry moved into the place of the one taken out.
    EXPECT_EQ(pendingAnswer(), QStringList({"M3", "M1"}));
    click(QStringLiteral("btnNext"));

    showQuestion(QStringLiteral("q2"));
    // Shown again, the stored answer reads M1, M3 rather than the order in which it was left.
    EXPECT_EQ(pendingAnswer(), QStringList({"M1", "M3"}));
    EXPECT_TRUE(box(QStringLiteral("M1"))->isChecked());
    EXPECT_FALSE(box(QStringLiteral("M2"))->isChecked());
    // Every box is disabled because the answer may no longer change.
    for (const char* id : {"M1", "M2", "M3", "M4"})
        EXPECT_FALSE(box(QString::fromLatin1(id))->isEnabled()) << id;
}

TEST_F(QuestionWindowTest, AFillInEntryComesBackInLowerCaseAndAnEmptiedBoxIsNoAnswer)
{
    startSession(tstStudy, ansrWhenComplete);
    showQuestion(QStringLiteral("q3"));
    auto* entryBox = control<QLineEdit>(QStringLiteral("txtAnswer"));
    EXPECT_TRUE(control<QWidget>(QStringLiteral("lblFIB"))->isVisible());
    EXPECT_EQ(text("lblFIB"), "Fill-in-the-blank questions are not case-sensitive.");
    QTest::keyClicks(entryBox, QStringLiteral("Router"));
    // The pending answer keeps the typed case.
    EXPECT_EQ(pendingAnswer(), QStringList({"Router"}));
    click(QStringLiteral("btnNext"));
    // Scoring ignores case, so "Router" counts as correct.
    EXPECT_TRUE(questions().Item(QStringLiteral("q3"))->IsCorrect());

    showQuestion(QStringLiteral("q3"));
    // On return the box shows the lower-case form, while the pending answer keeps "Router".
    EXPECT_EQ(entryBox->text(), "router");
    EXPECT_EQ(pendingAnswer(), QStringList({"Router"}));

    // Clearing the box takes the answer back: the question is unanswered, not answered wrong.
    entryBox->selectAll();
    QTest::keyClick(entryBox, Qt::Key_Backspace);
    // Clearing the box leaves an invalid QVariant rather than an empty answer.
    EXPECT_FALSE(window->UserAnswerArray().isValid());
    click(QStringLiteral("btnNext"));
    EXPECT_FALSE(questions().Item(QStringLiteral("q3"))->IsAnswered());
}

TEST_F(QuestionWindowTest, ClickingThePictureOfTheChosenOptionKeepsItChosen)
{
    startSession(tstStudy, ansrWhenComplete);
    showQuestion(QStringLiteral("q4"));
    auto* picture = control<QLabel>(QStringLiteral("imgAnswer1"));
    // Clicking a picture ticks its option.
    QTest::mouseClick(picture, Qt::LeftButton);
    EXPECT_TRUE(box(QStringLiteral("P1"))->isChecked());
    EXPECT_EQ(pendingAnswer(), QStringList({"P1"}));
    // A second click on the same picture leaves the option ticked instead of toggling it off.
    QTest::mouseClick(picture, Qt::LeftButton);
    EXPECT_TRUE(box(QStringLiteral("P1"))->isChecked());
    EXPECT_EQ(pendingAnswer(), QStringList({"P1"}));
    // Clicking the other picture moves the single choice to P2.
    QTest::mouseClick(control<QLabel>(QStringLiteral("imgAnswer2")), Qt::LeftButton);
    EXPECT_TRUE(box(QStringLiteral("P2"))->isChecked());
    EXPECT_EQ(pendingAnswer(), QStringList({"P2"}));
}

TEST_F(QuestionWindowTest, PicturesComeOnlyFromInsideTheTestsFolder)
{
    startSession(tstStudy, ansrWhenComplete);
    // The reference image for a picture that is not shown; the assertion ensures the comparison
    // below compares real pixels.
    const QImage missing = QImage(folder.file(QStringLiteral("Images/missing.gif")));
    ASSERT_FALSE(missing.isNull());

    // q1's picture lies in the test's picture folder.
    auto* graphic = control<QLabel>(QStringLiteral("imgQuestionGraphic"));
    EXPECT_TRUE(graphic->isVisible());
    // q1 is shown first, and its own 30 by 20 picture is loaded.
    EXPECT_EQ(graphic->pixmap().size(), QSize(30, 20));

    showQuestion(QStringLiteral("q4"));
    EXPECT_TRUE(graphic->isVisible());
    // Both images are converted to RGB32, so a difference in pixel format alone cannot fail the
    // comparison. q4's question picture and its second answer picture come out as the reference
    // image, while its first answer picture loads at 12 by 9.
    EXPECT_EQ(graphic->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              missing.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(control<QLabel>(QStringLiteral("imgAnswer1"))->pixmap().size(), QSize(12, 9));
    EXPECT_EQ(control<QLabel>(QStringLiteral("imgAnswer2"))
                  ->pixmap()
                  .toImage()
                  .convertToFormat(QImage::Format_RGB32),
              missing.convertToFormat(QImage::Format_RGB32));
}

TEST_F(QuestionWindowTest, AHotSpotWithoutItsPictureNameSaysSoAndShowsNoControl)
{
    startSession(tstStudy, ansrWhenComplete);
    showQuestion(QStringLiteral("q5"));
    // The hot-spot question shows its own control and hides both the unavailable-kind label and
    // the fill-in box.
    EXPECT_TRUE(control<QWidget>(QStringLiteral("MarlixCtrl1"))->isVisible());
    EXPECT_FALSE(control<QWidget>(QStringLiteral("lblUnavailableKind"))->isVisible());
    EXPECT_FALSE(control<QWidget>(QStringLiteral("txtAnswer"))->isVisible());

    // The picture name is cleared on the engine's question, so the next display finds it missing.
    questions().Item(QStringLiteral("q5"))->setGraphicFileName(QString());
    // An application error: the handler that displays shows its description alone.
    const AppError error = raisedBy([&] { window->Display(false, false); });
    EXPECT_EQ(error.number, int32_t(0x80040001));
    EXPECT_EQ(error.description, "Graphic file name is missing or uninitialized for q5");
    // After the error, the hot-spot control is hidden.
    EXPECT_FALSE(control<QWidget>(QStringLiteral("MarlixCtrl1"))->isVisible());
    showQuestion(QStringLiteral("q1"));
    // Another question removes the control altogether.
    EXPECT_EQ(control<QWidget>(QStringLiteral("MarlixCtrl1")), nullptr);
}

TEST_F(QuestionWindowTest, AnAnswerTheEngineCannotRecordStaysWithAMessage)
{
    startSession(tstStudy, ansrWhenIncorrect);
    showQuestion(QStringLiteral("q1"));
    // An answer whose ID the question does not know: the engine refuses it.
    QAbstractButton* option = box(QStringLiteral("R1"));
    // The option's Tag is the answer ID sent to the engine; an ID the question does not have makes
    // recording the answer fail.
    option->setProperty("Tag", QStringLiteral("no-such-answer"));
    option->click();
    click(QStringLiteral("btnNext"));

    // Exactly one message box appears, and the window keeps the question with its answers hidden.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt,
              "Your answer to this question could not be recorded. Please try again.");
    EXPECT_EQ(window->ShownQuestionID(), "q1");
    EXPECT_FALSE(window->AnswersShown());
    // The refused answer remains pending and ticked, so the candidate can retry.
    EXPECT_EQ(pendingAnswer(), QStringList({"no-such-answer"}));
    EXPECT_TRUE(option->isChecked());
}

TEST_F(QuestionWindowTest, AfterTheTestTheAnswersShowLockedAndExitTestAppears)
{
    startSession(tstCert, ansrWhenComplete);
    showQuestion(QStringLiteral("q1"));
    box(QStringLiteral("R1"))->click();
    click(QStringLiteral("btnNext"));
    // The test is ended directly through the engine, and the assertion requires the engine's
    // success code.
    ASSERT_EQ(test().EndTest(), enuSUCCESS);
    showQuestion(QStringLiteral("q1"));
    window->Display(true, true);

    // After the test, the mode label and the timer are hidden and the End button appears.
    EXPECT_FALSE(control<QWidget>(QStringLiteral("lblMode"))->isVisible());
    EXPECT_FALSE(control<QWidget>(QStringLiteral("framTimer"))->isVisible());
    EXPECT_TRUE(control<QWidget>(QStringLiteral("btnEnd"))->isVisible());
    EXPECT_TRUE(control<QWidget>(QStringLiteral("lblEnhancedExplanation"))->isVisible());
    EXPECT_TRUE(box(QStringLiteral("R1"))->isChecked());
    EXPECT_FALSE(box(QStringLiteral("R1"))->isEnabled());
    // A click on a locked answer changes nothing.
    box(QStringLiteral("W1"))->click();
    // The pending answer stays R1 after clicking the locked W1.
    EXPECT_EQ(pendingAnswer(), QStringList({"R1"}));

    // After the test, Next moves to q2 with no confirmation box, and answers stay shown.
    click(QStringLiteral("btnNext"));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(window->ShownQuestionID(), "q2");
    EXPECT_TRUE(window->AnswersShown());
}

TEST_F(QuestionWindowTest, TheSortLabelOffersTheDefaultOrderBack)
{
    startSession(tstStudy, ansrWhenComplete);
    // The engine is switched to objective order; the display afterwards picks up the new order.
    ASSERT_EQ(test().CustomNavigate(enuObjective), enuSUCCESS);
    window->Display(false, false);
    // The label's text has a space at each end.
    EXPECT_EQ(text("lblSort"), " Sorted by Objective - Use Default Order ");
    EXPECT_TRUE(control<QWidget>(QStringLiteral("lblSort"))->isVisible());
    // The header keeps the number in the default order and the total.
    EXPECT_EQ(text("lblQuestionHeader"),
              QStringLiteral("Question %1 / 5").arg(shownQuestion()->OriginalNavPosition()));

    // Clicking the label restores the default order and hides the label.
    QTest::mouseClick(control<QLabel>(QStringLiteral("lblSort")), Qt::LeftButton);
    EXPECT_EQ(questions().NavOrderTypeInUse(), enuDefault);
    EXPECT_FALSE(control<QWidget>(QStringLiteral("lblSort"))->isVisible());
}

} // namespace
