// The interactive questions of the shipped sample test in the question window: answered with the
// mouse in certification mode, handed to the engine, and reviewed after scoring with the
// candidate's copy above the locked copy that shows the correct answer.
#include "QuestionWindowSupport.h"

#include "FenwyckControl.h"
#include "MarlixControl.h"
#include "SampleRightAnswers.h"

#include <QListWidget>

namespace {

class InteractiveQuestionsTest : public QuestionWindowFixture {
protected:
    InteractiveQuestionsTest() { copySample(); }

    void startSample(bool allowChanges = true)
    {
        startSession(tstCert, ansrWhenComplete, timrText, allowChanges, kSampleTest,
                     QStringList{"1", "2", "3", "4", "5"}, 55);
        program->scoreReportDisplay = [this](bool, const ScoreHistoryRecord&,
                                             const std::vector<ScoreHistoryObjective>&) {
            test().EndTest();
        };
        // The candidate works in the program's active window, where a click gives the focus.
        QApplication::setActiveWindow(main().Window());
    }

    QuestionControl* element(const char* array, int index)
    {
        return control<QuestionControl>(QString::fromLatin1(array) + QString::number(index));
    }
    static QLabel* face(QWidget* element)
    {
        return element->findChild<QLabel*>(QStringLiteral("Picture1"));
    }
    // Opens the marker menu with a right click on a shown marker, clicks its Delete All and
    // confirms.
    void deleteAllMarkers(QuestionControl* element)
    {
        boxes.answers.push_back(MessageBox::Yes);
        SampleRightAnswers::deleteAllMarkers(*element);
    }
    static int shownMarkers(QWidget* element)
    {
        int shown = 0;
        for (QLabel* label : element->findChildren<QLabel*>())
            if (label->objectName().startsWith(u"Label2") && label->isVisible())
                ++shown;
        return shown;
    }
};

TEST_F(InteractiveQuestionsTest, HotSpotsAndPlacementsAreAnsweredWithTheMouseAndReviewed)
{
    startSample();

    // The single hot spot: the drive with the amber LED.
    showQuestion(QStringLiteral("46"));
    QuestionControl* shelf = element("MarlixCtrl", 1);
    ASSERT_NE(shelf, nullptr);
    EXPECT_TRUE(shelf->isVisible());
    EXPECT_EQ(element("MarlixCtrl", 2), nullptr);
    EXPECT_FALSE(control<QWidget>(QStringLiteral("lblUnavailableKind"))->isVisible());
    EXPECT_EQ(face(shelf)->pixmap().size(), QSize(520, 260));
    SampleRightAnswers::hotSpot(*shelf);
    click(QStringLiteral("btnNext"));
    EXPECT_TRUE(questions().Item("46")->IsAnswered());
    EXPECT_TRUE(questions().Item("46")->IsCorrect());

    // Select and place: each drive type on its workload.
    showQuestion(QStringLiteral("49"));
    EXPECT_EQ(element("MarlixCtrl", 1), nullptr);
    QuestionControl* tiers = element("FenwyckCtrl", 1);
    ASSERT_NE(tiers, nullptr);
    SampleRightAnswers::selectAndPlace(*tiers);
    click(QStringLiteral("btnNext"));
    EXPECT_TRUE(questions().Item("49")->IsCorrect());

    // The multiple hot spot: the unused port and the switch of the other fabric.
    showQuestion(QStringLiteral("55"));
    QuestionControl* san = element("MarlixCtrl", 1);
    ASSERT_NE(san, nullptr);
    SampleRightAnswers::multipleHotSpot(*san);
    click(QStringLiteral("btnNext"));
    EXPECT_TRUE(questions().Item("55")->IsCorrect());

    endTest();
    ASSERT_TRUE(test().TestOver());

    struct Review {
        const char* id;
        const char* array;
        QString answer;
    };
    const Review reviews[] = {
        {"46", "MarlixCtrl", "140x158"},
        {"55", "MarlixCtrl", "470x91|^410x192"},
        {"49", "FenwyckCtrl",
         "<answers><answer><marlix left=\"380\"  top=\"50\" width=\"70\" height=\"53\" "
         "image=\"nsa-media-ssd.png\" ></marlix><marlix left=\"380\"  top=\"135\" width=\"70\" "
         "height=\"53\" image=\"nsa-media-nlsas.png\" ></marlix><marlix left=\"380\"  top=\"220\" "
         "width=\"70\" height=\"53\" image=\"nsa-media-tape.png\" ></marlix></answer></answers>"},
    };
    for (const Review& review : reviews) {
        SCOPED_TRACE(review.id);
        showQuestion(QString::fromLatin1(review.id));
        window->Display(true, true);
        QuestionControl* candidate = element(review.array, 1);
        QuestionControl* correct = element(review.array, 2);
        ASSERT_NE(candidate, nullptr);
        ASSERT_NE(correct, nullptr);
        EXPECT_EQ(candidate->CompileAnswer(), review.answer);
        EXPECT_FALSE(candidate->Enabled().toBool());
        EXPECT_FALSE(correct->Enabled().toBool());
        EXPECT_TRUE(correct->isVisible());
        auto* header = control<QLabel>(QStringLiteral("lblCorrectAnswerHeader"));
        EXPECT_TRUE(header->isVisible());
        EXPECT_EQ(header->text(), "Correct answer is:");
        EXPECT_GE(header->y(), candidate->geometry().bottom());
        EXPECT_GE(correct->y(), header->geometry().bottom());
        EXPECT_EQ(correct->x(), candidate->x());
        // The explanation follows the correct copy.
        EXPECT_GE(control<QWidget>(QStringLiteral("lblEnhancedExplanation"))->y(),
                  correct->geometry().bottom());
    }
    // The locked copies: the correct rectangle and the correct areas as frames, the correct
    // placements as pictures.
    showQuestion(QStringLiteral("46"));
    auto* frame = element("MarlixCtrl", 2)->findChild<QWidget*>(QStringLiteral("Shape10"));
    EXPECT_EQ(frame->geometry(), QRect(1 + 108, 1 + 128, 70, 65));
    EXPECT_TRUE(frame->isVisible());
    showQuestion(QStringLiteral("55"));
    EXPECT_TRUE(element("MarlixCtrl", 2)->findChild<QWidget*>("Shape12")->isVisible());
    showQuestion(QStringLiteral("49"));
    EXPECT_EQ(element("FenwyckCtrl", 2)->CompileAnswer(), reviews[2].answer);
}

TEST_F(InteractiveQuestionsTest, AnAnsweredQuestionComesBackWithItsAnswerAndTheFocus)
{
    startSample();
    // The last question: Previous leaves it in the window (Next would hand over to the list).
    showQuestion(QStringLiteral("55"));
    SampleRightAnswers::clickPicture(*element("MarlixCtrl", 1), {470, 91});
    click(QStringLiteral("btnPrevious"));
    EXPECT_FALSE(questions().Item("55")->IsCorrect());

    showQuestion(QStringLiteral("55"));
    QuestionControl* san = element("MarlixCtrl", 1);
    EXPECT_EQ(san->CompileAnswer(), "470x91");
    EXPECT_EQ(pendingAnswer(), QStringList{"470x91"});
    EXPECT_EQ(window->FocusedControlType(), enuQuesMultipleMarlix);
    SampleRightAnswers::clickPicture(*san, {410, 192});
    click(QStringLiteral("btnPrevious"));
    EXPECT_TRUE(questions().Item("55")->IsCorrect());

    // Never touched: nothing is handed over.
    showQuestion(QStringLiteral("49"));
    EXPECT_EQ(window->FocusedControlType(), 0);
    click(QStringLiteral("btnNext"));
    EXPECT_FALSE(questions().Item("49")->IsAnswered());
}

// Markers removed with Delete All are gone for the engine too: the question is not judged on
// the markers the candidate took back, and they do not come back when it is shown again.
TEST_F(InteractiveQuestionsTest, MarkersTakenBackWithDeleteAllLeaveNoAnswer)
{
    struct Case {
        const char* name;
        bool recordedFirst; // the markers reached the engine before they were removed
    };
    const Case cases[] = {{"removed in the same visit", false}, {"removed on a later visit", true}};
    startSample();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last question: Previous leaves it in the window.
        showQuestion(QStringLiteral("55"));
        SampleRightAnswers::clickPicture(*element("MarlixCtrl", 1), {470, 91});
        SampleRightAnswers::clickPicture(*element("MarlixCtrl", 1), {410, 192});
        if (c.recordedFirst) {
            click(QStringLiteral("btnPrevious"));
            ASSERT_TRUE(questions().Item("55")->IsCorrect());
            showQuestion(QStringLiteral("55"));
            ASSERT_EQ(shownMarkers(element("MarlixCtrl", 1)), 2);
        }
        deleteAllMarkers(element("MarlixCtrl", 1));
        EXPECT_EQ(shownMarkers(element("MarlixCtrl", 1)), 0);
        click(QStringLiteral("btnPrevious"));
        EXPECT_FALSE(questions().Item("55")->IsCorrect());

        showQuestion(QStringLiteral("55"));
        EXPECT_EQ(shownMarkers(element("MarlixCtrl", 1)), 0);
        EXPECT_EQ(element("MarlixCtrl", 1)->CompileAnswer(), "");
    }
    // Only the confirmations of Delete All were asked.
    ASSERT_EQ(boxes.shown.size(), 2u);
    for (const auto& box : boxes.shown)
        EXPECT_EQ(box.title, "Confirm Delete all?");
}

TEST_F(InteractiveQuestionsTest, PicturesFollowTheScreenScaleAndAnswersStayInPicturePixels)
{
    startSample();
    showQuestion(QStringLiteral("46"));
    QuestionControl* shelf = element("MarlixCtrl", 1);
    // The suite runs once more on a screen of another scale.
    if (qEnvironmentVariableIsSet("KV_TEST_LOGICAL_DPI")) {
        EXPECT_DOUBLE_EQ(Twips::perPixel(*shelf),
                         1440.0 / qEnvironmentVariableIntValue("KV_TEST_LOGICAL_DPI"));
    }
    // Answers are pixels of the picture, whatever the scale.
    SampleRightAnswers::clickPicture(*shelf, {140, 158});
    EXPECT_EQ(shelf->CompileAnswer(), "140x158");
    // The stored picture size is pixels: the control is that size plus 300 twips around.
    EXPECT_EQ(shelf->size(),
              QSize(522 + Twips::toPixels(*shelf, 300), 262 + Twips::toPixels(*shelf, 300)));
}

} // namespace
