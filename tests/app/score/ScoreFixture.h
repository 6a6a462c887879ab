#pragma once

#include "Program.h"
#include "score/ScoreWindows.h"
#include "score/frmScoreReport.h"
#include "score/frmTestHistory.h"

#include "engine/history/CDbAccess.h"
#include "engine/history/HistoryDatabaseFile.h"
#include "engine/questions/CQuestion.h"
#include "engine/questions/CQuestions.h"
#include "engine/session/CTest.h"

#include "RecordingShell.h"
#include "TestDoubles.h"
#include "Trap.h"
#include "VbConvert.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

// The session fixture (test 7, objectives A and B, questions a11 .. b33 with the answers "R" and
// "W", passing score 700) with recommendations at range edges, two reference products and study
// references on a11, a12 and b11.
inline QByteArray scoredFixtureContent()
{
    QFile file(QStringLiteral(KV_TEST_DATA_DIR "/session/session.zuv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray content = file.readAll();
    if (!content.endsWith("\r\n"))
        content += "\r\n";
    content +=
        "[ReferenceProducts]\r\n"
        "1=1<z|>Halvord Press<z|>Halvord Storage Handbook<z|>49<z|>https://books.test/"
        "handbook<z|>Handbook page<z|><z|>HSH<z|>The handbook<z|>12<z|>2023<z|><z|><z|><z|>7\r\n"
        "2=2<z|>Vandrel Learning<z|>Vandrel Backup Guide<z|>0<z|>https://articles.test/"
        "backup<z|><z|><z|>VBG<z|>Backup articles<z|>13<z|>2022<z|><z|><z|><z|>7\r\n"
        "[References]\r\n"
        "1=1<z|>1<z|>Disk layouts<z|><z|><z|>1<z|>9<z|>12\r\n"
        "2=2<z|>1<z|>Choosing disks<z|><z|><z|>10<z|>20<z|>3\r\n"
        "3=3<z|>2<z|>Access and backups<z|><z|><z|>1<z|>5<z|>4\r\n"
        "[QuestionReferenceLinks]\r\n"
        "1=a11<z|>1\r\n"
        "2=a12<z|>2\r\n"
        "3=b11<z|>3\r\n"
        "[Recommendations]\r\n"
        "1=7<z|>None<z|>0<z|>0<z|>66<z|>Overall low<z|><z|><z|>\r\n"
        "2=7<z|>None<z|>0<z|>67<z|>100<z|>Overall high<z|><z|><z|>\r\n"
        "3=7<z|>A<z|>0<z|>0<z|>99<z|>A below top<z|><z|><z|>\r\n"
        "4=7<z|>a<z|>0<z|>100<z|>100<z|>A at the top<z|>https://advice.test/a<z|>More on A"
        "<z|>\r\n"
        "5=7<z|>B<z|>0<z|>0<z|>32<z|>B low<z|><z|><z|>\r\n"
        "6=7<z|>B<z|>0<z|>33<z|>50<z|>B from 33<z|><z|>No link here<z|>\r\n";
    return content;
}

class ScoreReportTest : public ::testing::Test {
protected:
    ScoreReportTest()
        : clock(QDateTime(QDate(2026, 3, 14), QTime(9, 30, 0))), clockScope(clock), boxScope(boxes),
          program(app::EditionSettings{}, QString())
    {
        const QString connect = HistoryDatabaseFile::connectString(folder.path());
        HistoryDatabaseFile::createIfMissing(connect);
        program.DbConnectString = connect;
        program.HistoryDb = std::make_unique<CDbAccess>();
        program.HistoryDb->Initialize(connect);
        program.UserProfile = std::make_unique<app::CUserProfile>();
        program.UserProfile->Initialize(connect);
        program.UserProfile->SaveSettings("Ada", "Lovelace", "", "", "", "ada", "secret-pass-1");
        windows = &program.Scores();
    }

    // Saves content as Tests/<name> and returns its path.
    QString installTest(const QByteArray& content, const QString& name)
    {
        const QString path = folder.file("Tests/" + name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    // Installs content as Tests/<name>, loads it as the main window does and starts a study
    // session over every question in file order, or over the first questions of each objective.
    void startSession(const QByteArray& content, const QString& name = "fixture.zuv",
                      int16_t mode = tstStudy, int16_t timerMode = timrText, int16_t questions = 18)
    {
        const QString path = installTest(content, name);
        program.CurrentTest = std::make_shared<CTest>();
        CTest& test = *program.CurrentTest;
        ASSERT_EQ(test.Initialize(path, "LocalIface", 3), enuSUCCESS);
        ASSERT_EQ(test.Retrieve("1", false, kProgramCallerMarker), enuSUCCESS);
        test.RetrieveReferenceProducts(kProgramCallerMarker);
        program.CurrentTestFile = path;
        ASSERT_EQ(test.StartTest(mode, true, ansrWhenComplete, "False", QString(),
                                 QVariant(QStringList{"A", "B"}), questions, 0, timerMode,
                                 Vb::toInt32(program.UserProfile->UniqueID()), 0, false),
                  enuSUCCESS);
        test.WriteTestRecord();
    }

    // Answers each question: R right, W wrong, - no answer.
    void answer(const QString& id, QChar how)
    {
        if (const auto question = program.CurrentTest->Questions()->Item(id)) {
            TableArray rows;
            question->GetAnswerText(rows);
        }
        bool moveOn = false;
        const QVariant given =
            how == u'-' ? QVariant() : QVariant(QVariantList{QVariant(), QString(how)});
        ASSERT_EQ(program.CurrentTest->ProcessLocalEngineQuestion(moveOn, id, false, given),
                  enuSUCCESS);
    }

    app::frmScoreReport& report() { return *windows->ScoreReport; }
    QTableWidget& grid(const QString& name) { return *report().Control<QTableWidget>(name); }
    QString label(const QString& name) { return report().Control<QLabel>(name)->text(); }

    // Every row of a grid, its cells joined by "|".
    QStringList rowsOf(const QString& name)
    {
        QTableWidget& table = grid(name);
        QStringList rows;
        for (int row = 0; row < table.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table.columnCount(); ++column)
                cells << (table.item(row, column) ? table.item(row, column)->text() : QString());
            rows << cells.join(u'|');
        }
        return rows;
    }

    // Opens the window and reads its tree (root, test, record texts indented by level) while it
    // is shown; an empty list when it never showed.
    QStringList shownHistoryTree()
    {
        QStringList lines;
        // A timer of the call's own, so that it dies with the call when no window showed.
        QTimer whileShown;
        whileShown.setSingleShot(true);
        QObject::connect(&whileShown, &QTimer::timeout, [&] {
            // The wait box lets events through before the window is shown.
            QWidget* window = windows->TestHistory->Window();
            if (!window || !window->isVisible()) {
                whileShown.start(0);
                return;
            }
            auto* tree = windows->TestHistory->Control<QTreeWidget>("treTestHistory");
            const std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item,
                                                                        int depth) {
                lines << QString(depth * 2, u' ') + item->text(0);
                for (int child = 0; child < item->childCount(); ++child)
                    walk(item->child(child), depth + 1);
            };
            for (int index = 0; index < tree->topLevelItemCount(); ++index)
                walk(tree->topLevelItem(index), 0);
            windows->TestHistory->Control<QPushButton>("btnClose")->click();
        });
        whileShown.start(0);
        windows->TestHistory->Display();
        return lines;
    }

    TempProgramFolder folder;
    FixedClock clock;
    Service<Clock>::Scoped clockScope;
    ScriptedMessageBox boxes;
    Service<MessageBox>::Scoped boxScope;
    RecordingShell desktop;
    app::Program program;
    app::ScoreWindows* windows = nullptr;
};
