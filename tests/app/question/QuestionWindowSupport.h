#pragma once

#include "MainWindowSupport.h"
#include "StandInProgram.h"

#include "question/frmQuestion.h"

#include "engine/common/EngineTypes.h"
#include "engine/common/Trap.h"
#include "engine/questions/CQuestion.h"
#include "engine/questions/CQuestions.h"
#include "engine/session/CTest.h"

#include "Clock.h"
#include "OrrinControl.h"
#include "VbConvert.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <map>

// The window fixture test, objectives A and B: q1 single choice with a tagged text and an inline
// picture, q2 multiple choice (M1 and M3 right), q3 fill in the blank ("Router"), q4 single choice
// with picture answers and a picture named outside the Tests folder, q5 a hot spot on the
// picture of q1.
inline QByteArray windowFixtureContent()
{
    QByteArray content = readFile(QStringLiteral(KV_TEST_DATA_DIR "/session/session.zuv"));
    const QByteArray questions =
        "[Questions]\r\n"
        "1=q1<z|>A<z|>Which [b]protocol[/b] <b>is</b> right?<z|>Because q1.<z|>True<z|>False<z|>1"
        "<z|>shot.gif<z|>20<z|>30<z|>1<z|>A.1<z|><z|>0<z|>\r\n"
        "2=q2<z|>A<z|>Pick two.<z|>Because q2.<z|>True<z|>False<z|>1<z|><z|><z|><z|>2<z|>A.2<z|>"
        "<z|>0<z|>\r\n"
        "3=q3<z|>B<z|>Name the device.<z|>Because q3.<z|>True<z|>False<z|>1<z|><z|><z|><z|>3<z|>"
        "B.1<z|><z|>0<z|>\r\n"
        "4=q4<z|>B<z|>Which picture?<z|>Because q4.<z|>True<z|>False<z|>1<z|>../outside.gif<z|>"
        "<z|><z|>1<z|><z|><z|>0<z|>\r\n"
        "5=q5<z|>B<z|>Point at it.<z|>Because q5.<z|>True<z|>False<z|>1<z|>shot.gif<z|>20<z|>30"
        "<z|>4<z|><z|><z|>0<z|>\r\n";
    const QByteArray answers = "[Answers]\r\n"
                               "1=R1<z|>q1<z|>Right answer to q1<z|><z|>1\r\n"
                               "2=W1<z|>q1<z|>Wrong answer to q1<z|><z|>0\r\n"
                               "3=M1<z|>q2<z|>First right<z|><z|>1\r\n"
                               "4=M2<z|>q2<z|>First wrong<z|><z|>0\r\n"
                               "5=M3<z|>q2<z|>Second right<z|><z|>1\r\n"
                               "6=M4<z|>q2<z|>Second wrong<z|><z|>0\r\n"
                               "7=F1<z|>q3<z|>Router<z|><z|>1\r\n"
                               "8=P1<z|>q4<z|>  PIC=a.gif, 40w, 30h<z|><z|>1\r\n"
                               "9=P2<z|>q4<z|>pic=../../b.gif, 30h, 40w<z|><z|>0\r\n"
                               "10=X1<z|>q5<z|>10,10x50,50<z|><z|>1\r\n";
    // The next keys follow the rows.
    content.replace("Questions=19\r\nAnswers=37", "Questions=6\r\nAnswers=11");
    const qsizetype start = content.indexOf("[Questions]");
    const qsizetype end = content.indexOf("\r\n[", content.indexOf("[Answers]")) + 2;
    const qsizetype answersEnd = end > 1 ? end : content.size();
    return content.left(start) + questions + answers + content.mid(answersEnd);
}

// A small picture of the given size and colour.
inline void writePicture(const QString& path, int width, int height, Qt::GlobalColor colour)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path, "PNG")) << path.toStdString();
}

// The program with its main window and a test session of the window fixture running in its
// question window.
class QuestionWindowFixture : public MainWindowFixtureFor<StandInProgram> {
protected:
    QuestionWindowFixture()
    {
        for (const QString& name : QDir(shippedFile("Images")).entryList(QDir::Files))
            copyShipped(folder, QStringLiteral("Images/") + name);
        writeFile(folder.file(kFixture), windowFixtureContent());
        const QString pictures = folder.file(QStringLiteral("Tests/Fixture Pictures/"));
        writePicture(pictures + QStringLiteral("shot.gif"), 30, 20, Qt::blue);
        writePicture(pictures + QStringLiteral("a.gif"), 12, 9, Qt::green);
        writePicture(folder.file(QStringLiteral("Tests/outside.gif")), 5, 5, Qt::red);
        writePicture(folder.file(QStringLiteral("b.gif")), 5, 5, Qt::red);
    }

    ~QuestionWindowFixture() override
    {
        program.reset();
        dropUnloadedWindows();
    }

    // Starts a session as the test-options window does and shows its first question.
    void startSession(int16_t mode, int16_t displayMode, int16_t timerMode = timrText,
                      bool allowChanges = true, const QString& file = kFixture,
                      QVariant objectives = QStringList{"A", "B"}, int16_t count = 5)
    {
        StandInProgram& running = start();
        window = &running.Question();
        auto loaded = std::make_shared<CTest>();
        ASSERT_EQ(loaded->Initialize(folder.file(file), QStringLiteral("LocalIface"), 3),
                  enuSUCCESS);
        ASSERT_EQ(loaded->Retrieve(QStringLiteral("1"), false, kProgramCallerMarker), enuSUCCESS);
        ASSERT_EQ(loaded->StartTest(mode, allowChanges, displayMode, QStringLiteral("True"),
                                    QString(), objectives, count, 30, timerMode, 42, 0, false),
                  enuSUCCESS);
        running.CurrentTest = loaded;
        test().setTimerStartTime(Vb::textForm(clock.now()));
        main().MenuEnable(QStringLiteral("STARTTEST"));
        if (timerMode != timrOff)
            timer()->start();
        main().setTestInProgress(true);
        running.QuestionDisplayFull(false, false, QVariant(), true, false);
    }

    // The shipped sample test with its pictures in the program folder.
    void copySample()
    {
        copyShipped(folder, kSampleTest);
        for (const QString& name : QDir(shippedFile("Tests/StorageAdmin")).entryList(QDir::Files))
            copyShipped(folder, QStringLiteral("Tests/StorageAdmin/") + name);
    }

    // A session of every question of the shipped sample, in its set order, in a window that is
    // active, as one the candidate works in; the first question of each kind by kind.
    std::map<int16_t, QString> startSampleOfEveryKind(int16_t displayMode, int16_t timerMode)
    {
        startSession(tstCustom, displayMode, timerMode, true, kSampleTest,
                     QStringList{"1", "2", "3", "4", "5"}, 55);
        QWidget* top = window->Window()->window();
        top->show();
        QApplication::setActiveWindow(top);
        std::map<int16_t, QString> firstOfKind;
        for (const auto& question : questions().NewEnum())
            firstOfKind.try_emplace(question->QuestionType(), question->QuestionID());
        return firstOfKind;
    }

    CTest& test() { return *program->CurrentTest; }
    CQuestions& questions() { return *test().Questions(); }
    std::shared_ptr<CQuestion> shownQuestion()
    {
        return questions().Item(window->ShownQuestionID());
    }

    // Shows the question with that ID as the current one, as the go-to dialog does; a question
    // list that Next on the last question opened closes first, as it does when it shows one.
    void showQuestion(const QString& id)
    {
        for (QWidget* loaded : app::Form::LoadedWindows())
            if (loaded->objectName() == u"frmQuestionList")
                loaded->close();
        QVariant key = id;
        questions().JumpToQuestionID(key);
        window->Display(false, false);
    }

    // The question list, opened as the question window's Question List button opens it.
    app::Form& questionList()
    {
        main().NavigateQuestionList();
        app::Form* list = app::Form::LoadedForm(QStringLiteral("frmQuestionList"));
        EXPECT_NE(list, nullptr);
        return *list;
    }

    // The rows of the list's legend as the candidate reads them: "Answered 10", "Marked 1".
    QStringList legendRows()
    {
        app::Form& list = questionList();
        QStringList rows;
        for (int index = 1; index <= 4; ++index) {
            const auto* caption = list.Control<QLabel>(QStringLiteral("lblLegend%1").arg(index));
            const auto* count =
                list.Control<QLabel>(QStringLiteral("lblLegendNumber%1").arg(index));
            if (caption->isVisible())
                rows << caption->text() + u' ' + count->text();
        }
        return rows;
    }

    template <class T> T* control(const QString& name) { return window->Control<T>(name); }
    QString text(const QString& name) { return control<QLabel>(name)->text(); }
    // What a rich-text control shows, as plain characters.
    QString richText(const QString& name)
    {
        return control<OrrinControl>(name)->findChild<QTextEdit*>()->toPlainText();
    }
    void click(const QString& button)
    {
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    }
    // Ends the test from the window that is up: Next on the last question hands over to the
    // question list, which has an End Test of its own.
    void endTest()
    {
        for (QWidget* loaded : app::Form::LoadedWindows())
            if (loaded->objectName() == u"frmQuestionList") {
                QTest::mouseClick(loaded->findChild<QPushButton*>(QStringLiteral("btnEndTest")),
                                  Qt::LeftButton);
                return;
            }
        click(QStringLiteral("btnEndTest"));
    }

    // The option button or check box whose answer has that ID.
    QAbstractButton* box(const QString& answerID)
    {
        for (auto* candidate : window->Window()->findChildren<QAbstractButton*>())
            if (candidate->property("Tag").toString() == answerID)
                return candidate;
        ADD_FAILURE() << "no box for " << answerID.toStdString();
        return nullptr;
    }

    QStringList pendingAnswer()
    {
        QStringList ids;
        const QVariantList elements = window->UserAnswerArray().toList();
        for (qsizetype i = 1; i < elements.size(); ++i)
            ids << elements[i].toString();
        return ids;
    }

    inline static const QString kFixture = QStringLiteral("Tests/Window Fixture.zuv");

    FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(9, 30, 0))};
    Service<Clock>::Scoped clockScope{clock};
    RecordingShell shell;
    // The program's question window, once a session started.
    app::frmQuestion* window = nullptr;
};
