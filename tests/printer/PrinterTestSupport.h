#pragma once

#include "CKvPrintSpooler.h"
#include "CKvTestPrinter.h"
#include "frmPrintOptions.h"

#include "engine/common/Trap.h"
#include "engine/questions/CAnswer.h"
#include "engine/questions/CAnswers.h"
#include "engine/questions/CQuestion.h"
#include "engine/questions/CQuestions.h"
#include "engine/session/CTest.h"

#include "PdfText.h"
#include "ScriptedFileDialog.h"
#include "TestDoubles.h"
#include "VbConvert.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Compares printed lines with the expected ones; an expected line that starts with "~" is a title
// in a larger font, compared with its blanks simplified.
inline void expectLines(const QStringList& printed, const QStringList& expected)
{
    QStringList shown;
    for (int i = 0; i < printed.size(); ++i)
        shown << (expected.value(i).startsWith(u'~') ? u'~' + printed[i].simplified()
                                                     : printed[i]);
    EXPECT_EQ(shown.join(u'\n'), expected.join(u'\n'));
}

// The sample test of the program folder, copied with its pictures into a fresh program folder, a
// session over all its questions, and the print layer with a scripted message box and file
// dialog.
class PrintFixture : public ::testing::Test {
protected:
    static constexpr const char* kSampleTest = "Storage Administration Practice.zuv";

    PrintFixture()
        : clock(QDateTime(QDate(2026, 3, 14), QTime(9, 30, 0))), clockScope(clock),
          random(7), randomScope(random), boxScope(boxes)
    {
        const QString shipped = QStringLiteral(KV_SHIPPED_DATA_DIR "/Tests");
        QDir().mkpath(folder.file("Tests/StorageAdmin"));
        QFile::copy(shipped + u'/' + kSampleTest, folder.file(QStringLiteral("Tests/") + kSampleTest));
        for (const QString& picture : QDir(shipped + "/StorageAdmin").entryList(QDir::Files))
            QFile::copy(shipped + "/StorageAdmin/" + picture,
                        folder.file("Tests/StorageAdmin/" + picture));
    }

    // Gives the copied sample test another name (plain ASCII), before the session starts.
    void renameTest(const QString& name)
    {
        QFile shipped(QStringLiteral(KV_SHIPPED_DATA_DIR "/Tests/") + kSampleTest);
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        QByteArray bytes = shipped.readAll();
        QFile file(folder.file(QStringLiteral("Tests/") + kSampleTest));
        const QByteArray from = "<z|>Network Storage Administration Practice Test<z|>";
        ASSERT_TRUE(bytes.contains(from));
        bytes.replace(from, "<z|>" + name.toLatin1() + "<z|>");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    void startSession(int16_t mode = tstStudy, int16_t timerMode = timrOff)
    {
        test = std::make_shared<CTest>();
        ASSERT_EQ(test->Initialize(folder.file(QStringLiteral("Tests/") + kSampleTest),
                                   "LocalIface", 3),
                  enuSUCCESS);
        ASSERT_EQ(test->Retrieve("1", false, kProgramCallerMarker), enuSUCCESS);
        test->RetrieveReferenceProducts(kProgramCallerMarker);
        ASSERT_EQ(test->StartTest(mode, true, 1, "False", QString(),
                                  QVariant(QStringList{"1", "2", "3", "4", "5"}), 55, 45,
                                  timerMode, 1, 0, false),
                  enuSUCCESS);
    }

    CQuestions& questions() { return *test->Questions(); }

    // Answers the question at original position n: r right, w wrong; a capital also marks it.
    void answer(int n, QChar how)
    {
        const QString id = questions().GetIDForQuestionNumber(int16_t(n), true);
        auto question = questions().Item(id);
        TableArray rows;
        question->GetAnswerText(rows);
        QString chosen;
        for (const auto& candidate : question->Answers()->NewEnum())
            if ((candidate->ScoreValue() > 0) == (how.toLower() == u'r') && chosen.isEmpty())
                chosen = candidate->AnswerID();
        bool moveOn = false;
        ASSERT_EQ(test->ProcessLocalEngineQuestion(moveOn, id, how.isUpper(),
                                                   QVariantList{QVariant(), chosen}),
                  enuSUCCESS);
    }

    // Ends the session after the given number of seconds.
    void endSession(int seconds)
    {
        clock.set(clock.now().addSecs(seconds));
        ASSERT_EQ(test->EndTest(false, kProgramCallerMarker), enuSUCCESS);
    }

    // Hands the session to the spooler and shows the print options.
    frmPrintOptions& showOptions(bool current = false, const QVariant& plan = QVariant())
    {
        spooler.Initialize(test, 1, folder.path(), nullptr, "Ada", "Lovelace", std::nullopt, {},
                           plan);
        spooler.ShowPrintUI(current, false, false, false);
        return spooler.PrintOptions();
    }

    template <class T> T* control(const char* name)
    {
        return spooler.PrintOptions().Control<T>(QString::fromLatin1(name));
    }

    // Presses OK with "Print to PDF" chosen and returns the file written.
    QString printToPdf(const QString& name = "out.pdf")
    {
        auto* printers = control<QComboBox>("cboPrinters");
        printers->setCurrentIndex(printers->findText(QStringLiteral("Print to PDF")));
        files.answer = output.filePath(name);
        control<QPushButton>("btnPrint")->click();
        return files.answer;
    }

    TempProgramFolder folder;
    QTemporaryDir output;
    FixedClock clock;
    Service<Clock>::Scoped clockScope;
    SeededRandom random;
    Service<RandomSource>::Scoped randomScope;
    ScriptedMessageBox boxes;
    Service<MessageBox>::Scoped boxScope;
    ScriptedFileDialog files;
    std::shared_ptr<CTest> test;
    CKvPrintSpooler spooler;
};
