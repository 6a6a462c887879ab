#pragma once

#include "../shell/ShellTestSupport.h"
#include "../shell/StandInProgram.h"

#include "Program.h"
#include "launcher/frmKvOpen.h"
#include "launcher/frmKvOpenDecision.h"
#include "launcher/frmKvTestOptions.h"

#include "engine/history/PasswordHashCost.h"

#include "Win1252.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

// A small test content file of the layout the engine reads: objectives of nine questions each
// (three of every difficulty, enough for an adaptive session), four answers a question.
struct FixtureTest {
    QString vendorCode = QStringLiteral("KV-100");
    QString name = QStringLiteral("Fixture Test");
    QString permittedModes = QStringLiteral("1234");
    int objectives = 2;
    int questionsPerObjective = 9;
    int defaultQuestions = 10;
    int timerLength = 30;
    bool caseStudy = false;

    QByteArray bytes() const
    {
        const auto row = [](int key, const QStringList& fields) {
            return QString::number(key) + u'=' + fields.join(QStringLiteral("<z|>")) +
                   QStringLiteral("\r\n");
        };
        const int questions = objectives * questionsPerObjective;
        QString text = QStringLiteral("[Test]\r\n");
        text += row(1, {"500",
                        name,
                        "True",
                        "",
                        "1",
                        "",
                        "A fixture",
                        vendorCode,
                        "",
                        "",
                        "",
                        "",
                        "False",
                        QString::number(timerLength),
                        QString::number(defaultQuestions),
                        "700",
                        "",
                        "",
                        "",
                        "2",
                        permittedModes,
                        "",
                        "1"});
        text += QStringLiteral("[NextKeys]\r\nQuestions=%1\r\nAnswers=%2\r\n")
                    .arg(questions + 1)
                    .arg(questions * 4 + 1);
        text += QStringLiteral("[Objectives]\r\n");
        for (int o = 1; o <= objectives; ++o)
            text += row(o, {QString::number(o), "500", QStringLiteral("Objective %1").arg(o), "",
                            "", "", "", ""});
        text += QStringLiteral("[SubObjectives]\r\n");
        for (int o = 1; o <= objectives; ++o)
            text += row(o, {QStringLiteral("%1.1").arg(o), "Sub", QString::number(o), "0"});
        text += QStringLiteral("[Questions]\r\n");
        for (int q = 1; q <= questions; ++q) {
            const int objective = (q - 1) / questionsPerObjective + 1;
            const int difficulty = (q - 1) % 3 + 1;
            text += row(q, {QString::number(q), QString::number(objective),
                            QStringLiteral("Question %1?").arg(q), "Because.", "False", "True",
                            QString::number(difficulty), "", "", "", "1",
                            QStringLiteral("%1.1").arg(objective), "", "0", ""});
        }
        text += QStringLiteral("[Answers]\r\n");
        for (int a = 1; a <= questions * 4; ++a)
            text += row(a, {QString::number(a), QString::number((a - 1) / 4 + 1),
                            QStringLiteral("Answer %1").arg(a), "", a % 4 == 1 ? "1" : "0"});
        text += QStringLiteral("[CaseStudies]\r\n");
        if (caseStudy)
            text += row(1, {"CS1", "A case",
                            "<casestudy><tab tabdescription=\"Background\"><csoption "
                            "optiondescription=\"Overview\" optiontext=\"A firm.\"/></tab>"
                            "</casestudy>"});
        text += QStringLiteral("[QuestionCaseStudyLinks]\r\n");
        if (caseStudy)
            text += row(1, {"1", "CS1"});
        return Win1252::encode(text);
    }
};

// What can become of a test file after the launcher listed it, and the end of the sentence that
// then names it.
struct TestFileGone {
    const char* name;
    void (*make)(const QString& path);
    const char* cause;
};

inline const TestFileGone kTestFileGone[] = {
    {"removed", [](const QString& path) { QFile::remove(path); }, "is missing"},
    {"a folder in its place",
     [](const QString& path) {
         QFile::remove(path);
         QDir().mkpath(path + QStringLiteral("/inside"));
     },
     "is a folder, not a file"},
    {"unreadable", [](const QString& path) { QFile::setPermissions(path, QFile::WriteOwner); },
     "cannot be read: the program is not allowed to read it"},
};

// The test file back as it was, whatever TestFileGone made of it.
inline void putBack(const QString& path, const QByteArray& bytes)
{
    QDir(path).removeRecursively();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    writeFile(path, bytes);
}

// The one sentence that tells a test file the program cannot read.
inline QString testFileSentence(const QString& path, const char* cause)
{
    return QStringLiteral("The test file \"") + QDir::toNativeSeparators(path) +
           QStringLiteral("\" ") + QString::fromUtf8(cause) + u'.';
}

// The program started on a program folder of our own: the main window loads, prepares its
// history database and profile and opens the launcher on the Tests folder.
class LauncherFixture : public ::testing::Test {
protected:
    LauncherFixture() : program(testEdition(), {}) { copyShipped(folder, "korsa.plf"); }

    void addTest(const QString& fileName, const FixtureTest& test = {})
    {
        writeFile(testPath(fileName), test.bytes());
    }
    void addFile(const QString& fileName, const QByteArray& bytes)
    {
        writeFile(testPath(fileName), bytes);
    }
    QString testPath(const QString& fileName) const
    {
        return folder.file(QStringLiteral("Tests/") + fileName);
    }

    // Loads the main window, which opens the launcher.
    void start() { program.ShowMain(); }

    app::frmKvOpen& launcher() { return program.KvOpen(); }
    app::frmKvOpenDecision& chooser() { return program.KvOpenDecision(); }
    app::frmKvTestOptions& options() { return program.KvTestOptions(); }
    QTreeWidget* tree() { return launcher().Control<QTreeWidget>(QStringLiteral("treTestList")); }

    // The tree as text: each root, then its children indented.
    QStringList treeText()
    {
        QStringList lines;
        QTreeWidget* t = tree();
        if (!t)
            return lines;
        for (int r = 0; r < t->topLevelItemCount(); ++r) {
            const QTreeWidgetItem* root = t->topLevelItem(r);
            lines << root->text(0);
            for (int c = 0; c < root->childCount(); ++c)
                lines << QStringLiteral("  ") + root->child(c)->text(0);
        }
        return lines;
    }

    QTreeWidgetItem* node(const QString& text)
    {
        const QList<QTreeWidgetItem*> found =
            tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }

    // Selects the node as a click does and presses Start.
    void startNode(const QString& text)
    {
        QTreeWidgetItem* item = node(text);
        ASSERT_NE(item, nullptr) << text.toStdString();
        tree()->setCurrentItem(item);
        launcher().Control<QPushButton>(QStringLiteral("btnOK"))->click();
    }

    // Clicks the node and then Start, as the candidate does.
    void clickAndStart(const QString& text)
    {
        QTreeWidgetItem* item = node(text);
        ASSERT_NE(item, nullptr) << text.toStdString();
        tree()->scrollToItem(item);
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {},
                          tree()->visualItemRect(item).center());
        auto* startButton = launcher().Control<QPushButton>(QStringLiteral("btnOK"));
        ASSERT_TRUE(startButton->isEnabled());
        QTest::mouseClick(startButton, Qt::LeftButton);
    }

    // The last of boxCount boxes shown tells, as an application message, that the test file
    // cannot be read, and why.
    void expectTestFileNamed(const QString& path, const char* cause, size_t boxCount = 1)
    {
        ASSERT_EQ(boxes.shown.size(), boxCount);
        EXPECT_EQ(boxes.shown.back().title, "Application Message");
        EXPECT_EQ(boxes.shown.back().prompt, testFileSentence(path, cause));
    }

    QStringList cacheRows() const
    {
        QStringList rows;
        const TableArray& cache = program.TestListCache;
        for (int row = 1; row <= cache.upperBound(2); ++row)
            rows << cache(1, row).toString() + u'|' + cache(2, row).toString() + u'|' +
                        cache(3, row).toString();
        return rows;
    }

    // Clicks Test History and, while its window shows, reads the sessions it lists (each session's
    // text, in the tree's order) and runs act on the window; closes the window when act leaves it
    // open. Nothing when no window showed.
    QStringList listedSessions(const std::function<void(app::Form&)>& act = {})
    {
        QStringList sessions;
        bool shown = false;
        QTimer whileShown;
        QObject::connect(&whileShown, &QTimer::timeout, [&] {
            app::Form* history = app::Form::LoadedForm(QStringLiteral("frmTestHistory"));
            if (shown || !history || !history->Window()->isVisible())
                return;
            shown = true;
            const auto* tree = history->Control<QTreeWidget>(QStringLiteral("treTestHistory"));
            for (int root = 0; root < tree->topLevelItemCount(); ++root)
                for (int test = 0; test < tree->topLevelItem(root)->childCount(); ++test) {
                    const QTreeWidgetItem* node = tree->topLevelItem(root)->child(test);
                    for (int session = 0; session < node->childCount(); ++session)
                        sessions << node->child(session)->text(0);
                }
            if (act)
                act(*history);
            if (history->IsLoaded())
                history->Control<QPushButton>(QStringLiteral("btnClose"))->click();
        });
        whileShown.start(0);
        QTest::mouseClick(launcher().Control<QPushButton>(QStringLiteral("btnTestHistory")),
                          Qt::LeftButton);
        return sessions;
    }

    QStringList prompts() const
    {
        QStringList shown;
        for (const auto& box : boxes.shown)
            shown << box.prompt;
        return shown;
    }

    TempProgramFolder folder;
    ScriptedBoxes boxes;
    PasswordHashCost cheapest = PasswordHashCost::lowest();
    Service<PasswordHashCost>::Scoped hashCost{cheapest};
    FixedClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 30))};
    Service<Clock>::Scoped clockScope{clock};
    StandInProgram program;
};
