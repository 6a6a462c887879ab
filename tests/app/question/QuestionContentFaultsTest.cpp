// What a test file or a damaged program folder may hold must never stop the question window: a
// fill-in question without answer rows, a status picture that is missing.
#include "QuestionWindowSupport.h"

#include <QFile>
#include <QScrollArea>

namespace {

class ContentFaults : public QuestionWindowFixture {
protected:
    // The window fixture with q3's one answer row taken out.
    void writeFillInWithoutAnswers()
    {
        QByteArray content = windowFixtureContent();
        content.replace("7=F1<z|>q3<z|>Router<z|><z|>1\r\n", "");
        writeFile(folder.file(kFixture), content);
    }

    QString explanation()
    {
        return richText(QStringLiteral("lblEnhancedExplanation")).replace(u'\r', QString());
    }
};

// Each way the explanation of a fill-in question is reached.
TEST_F(ContentFaults, AFillInQuestionWithoutAnswerRowsShowsItsExplanationWithoutTheAnswerLine)
{
    enum class Way { Button, StayingAnswer, Review };
    struct Case {
        const char* name;
        int16_t displayMode;
        Way way;
    };
    const Case cases[] = {
        {"Explanation button", ansrWhenPrompted, Way::Button},
        {"staying answer", ansrAll, Way::StayingAnswer},
        {"review after the test", ansrWhenComplete, Way::Review},
    };
    writeFillInWithoutAnswers();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startSession(tstStudy, c.displayMode);
        showQuestion(QStringLiteral("q3"));
        switch (c.way) {
        case Way::Button:
            click(QStringLiteral("btnExplanation"));
            break;
        case Way::StayingAnswer:
            QTest::keyClicks(control<QLineEdit>(QStringLiteral("txtAnswer")),
                             QStringLiteral("hub"));
            click(QStringLiteral("btnNext"));
            break;
        case Way::Review:
            ASSERT_EQ(test().EndTest(), enuSUCCESS);
            window->Display(true, true);
            break;
        }
        EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().prompt.toStdString();
        EXPECT_TRUE(control<QWidget>(QStringLiteral("lblEnhancedExplanation"))->isVisible());
        EXPECT_EQ(explanation(), "Because q3.\n\nExam Objective:\nConfigure access\n\n"
                                 "Exam SubObjective(s):\nGrant share access");
    }
}

// The missing picture is named in one sentence once in the run, not again at the next question
// that wants it.
TEST_F(ContentFaults, AMissingStatusPictureIsNamedOnceAndTheAnswerAndExplanationStillShow)
{
    const QString missing = folder.file(QStringLiteral("Images/incorrectbig.bmp"));
    ASSERT_TRUE(QFile::remove(missing));
    startSession(tstStudy, ansrWhenIncorrect);
    showQuestion(QStringLiteral("q1"));
    box(QStringLiteral("W1"))->click();
    click(QStringLiteral("btnNext"));

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, "The status picture \"" + missing + "\" is missing.");
    EXPECT_EQ(boxes.shown[0].title, "Application Message");
    EXPECT_EQ(window->ShownQuestionID(), "q1");
    EXPECT_TRUE(window->AnswersShown());
    EXPECT_TRUE(explanation().startsWith("Because q1."));
    EXPECT_TRUE(control<QWidget>(QStringLiteral("lblEnhancedExplanation"))->isVisible());
    EXPECT_TRUE(control<QWidget>(QStringLiteral("lblExplanationHeader"))->isVisible());
    EXPECT_FALSE(control<QPushButton>(QStringLiteral("btnExplanation"))->isEnabled());

    showQuestion(QStringLiteral("q2"));
    box(QStringLiteral("M2"))->click();
    click(QStringLiteral("btnNext"));
    EXPECT_EQ(window->ShownQuestionID(), "q2");
    EXPECT_TRUE(window->AnswersShown());
    EXPECT_EQ(boxes.shown.size(), 1u);
}

// A stored size is content: a 30 x 20 picture stored as 12000 x 12000 is drawn no larger than the
// window's panel can show, and keeps the stored proportions.
TEST_F(ContentFaults, AStoredPictureSizeNeverExceedsWhatTheWindowShows)
{
    QByteArray content = windowFixtureContent();
    const QByteArray stored = "shot.gif<z|>20<z|>30<z|>";
    ASSERT_TRUE(content.contains(stored));
    writeFile(folder.file(kFixture), content.replace(stored, "shot.gif<z|>12000<z|>12000<z|>"));
    startSession(tstStudy, ansrWhenComplete);
    showQuestion(QStringLiteral("q1"));

    const QWidget* viewport = control<QScrollArea>(QStringLiteral("scrTop"))->viewport();
    const QLabel* picture = control<QLabel>(QStringLiteral("imgQuestionGraphic"));
    ASSERT_TRUE(picture->isVisible());
    EXPECT_GT(picture->width(), 0);
    EXPECT_LE(picture->width(), viewport->width());
    EXPECT_LE(picture->height(), viewport->height());
    EXPECT_NEAR(picture->width(), picture->height(), 1);
    EXPECT_LE(picture->x() + picture->width(), viewport->width());
}

// The sample test with one of its interactive questions damaged: the candidate is told once, in
// one sentence, that the question is faulty, and goes on past it.
class SampleContentFaults : public QuestionWindowFixture {
protected:
    SampleContentFaults() { copySample(); }
    void damage(const QByteArray& from, const QByteArray& to)
    {
        QByteArray content = readFile(folder.file(kSampleTest));
        ASSERT_EQ(content.count(from), 1) << from.constData();
        writeFile(folder.file(kSampleTest), content.replace(from, to));
    }
};

TEST_F(SampleContentFaults, AFaultyQuestionIsNamedOnceAndTheCandidateGoesOn)
{
    struct Case {
        const char* name;
        const char* id;
        QByteArray from;
        QByteArray to;
        QPoint click; // a click on the hot-spot picture, or none
    };
    const Case cases[] = {
        {"question XML that does not parse",
         "47",
         "<z|>0<z|><question><objects>",
         "<z|>0<z|><question><objects",
         {}},
        {"correct area without its second corner",
         "46",
         "<z|>102,123x178,193<z|>",
         "<z|>102,123<z|>",
         {140, 158}},
    };
    const QString faulty = QStringLiteral(
        "This question is faulty and cannot be answered; please go on with the other questions.");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        damage(c.from, c.to);
        startSession(tstStudy, ansrWhenComplete, timrText, true, kSampleTest,
                     QStringList{"1", "2", "3", "4", "5"}, 56);
        // The candidate works in the program's active window, where a click gives the focus.
        QApplication::setActiveWindow(main().Window());
        boxes.shown.clear();
        for (int visit = 0; visit < 2; ++visit) {
            showQuestion(QString::fromLatin1(c.id));
            if (!c.click.isNull()) {
                QWidget* picture = control<QWidget>(QStringLiteral("MarlixCtrl1"))
                                       ->findChild<QLabel*>(QStringLiteral("Picture1"));
                QTest::mouseClick(picture, Qt::LeftButton, {}, c.click + QPoint(1, 1));
            }
            click(QStringLiteral("btnNext"));
            EXPECT_NE(window->ShownQuestionID(), QString::fromLatin1(c.id)) << visit;
        }
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].prompt, faulty);
        EXPECT_EQ(boxes.shown[0].style, 48);
        copyShipped(folder, kSampleTest);
    }
}

} // namespace
