// The test history lists the candidate's sessions from the tests' record files, by kind of test,
// and names a record file it cannot read.
#include "ScoreFixture.h"

#include "score/frmTestHistory.h"

#include "DatabaseHeldElsewhere.h"
#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "PdfText.h"
#include "PermissionsEnforced.h"
#include "PrinterList.h"
#include "ScriptedFileDialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

namespace {

class TestHistory : public ScoreReportTest {
protected:
    // Runs one scored session of content saved as name.
    void recordSession(const QString& name, QChar how)
    {
        startSession(scoredFixtureContent(), name);
        for (const QString id : {"a11", "a12", "a13", "a21", "a22", "a23", "a31", "a32", "a33",
                                 "b11", "b12", "b13", "b21", "b22", "b23", "b31", "b32", "b33"})
            answer(id, how);
        ASSERT_EQ(program.CurrentTest->EndTest(false, kProgramCallerMarker), enuSUCCESS);
        program.CurrentTest.reset();
    }
};

// Runs act on the window while Display shows it, then closes it.
void whileShown(app::frmTestHistory& history, const std::function<void()>& act)
{
    QTimer poll;
    poll.setSingleShot(true);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* window = history.Window();
        if (!window || !window->isVisible()) {
            poll.start(0);
            return;
        }
        act();
        if (history.IsLoaded())
            history.Control<QPushButton>("btnClose")->click();
    });
    poll.start(0);
    history.Display();
}

TEST_F(TestHistory, ListsTheCandidatesSessionsByKindOfTest)
{
    recordSession("fixture.zuv", u'R');
    recordSession("fixture.zuv", u'W');
    recordSession("_demo fixture.zuv", u'R');
    // The start as the record keeps it; the score in the candidate's own digits.
    const QString all = QLocale::system().toString(100);
    const QString none = QLocale::system().toString(0);
    EXPECT_EQ(shownHistoryTree(),
              (QStringList{"Practice Tests", "  (FX-100) Session Fixture Test",
                           "    3/14/2026 9:30:00 AM--" + all + "%--PASS--Study",
                           "    3/14/2026 9:30:00 AM--" + none + "%--FAIL--Study", "Demo Tests",
                           "  (FX-100) Session Fixture Test",
                           "    3/14/2026 9:30:00 AM--" + all + "%--PASS--Study"}));
    EXPECT_TRUE(program.TestHistoryExists);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown[0].prompt.toStdString();
}

TEST_F(TestHistory, NoSessionSaysSoAndShowsNoWindow)
{
    installTest(scoredFixtureContent(), "fixture.zuv");
    EXPECT_TRUE(shownHistoryTree().isEmpty());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, "Test history not found.");
    EXPECT_EQ(boxes.shown[0].title, "Test Records");
    EXPECT_FALSE(program.TestHistoryExists);
}

// A Tests folder that cannot be read is named with its cause, not taken for a history without
// sessions: the button stays enabled, and once the folder is put right the sessions are listed.
TEST_F(TestHistory, ATestsFolderThatCannotBeReadIsNamedWithItsCause)
{
    const QString tests = folder.file("Tests");
    const QString away = folder.file("Tests away");
    const struct {
        const char* name;
        std::function<void()> spoil;
        std::function<void()> mend;
        const char* cause;
    } cases[] = {
        {"gone", [&] { QDir().rename(tests, away); }, [&] { QDir().rename(away, tests); },
         "is missing"},
        {"not readable", [&] { QFile::setPermissions(tests, QFile::WriteOwner | QFile::ExeOwner); },
         [&] {
             QFile::setPermissions(tests, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
         },
         "cannot be read: the program is not allowed to read it"},
        {"a file in its place",
         [&] {
             QDir().rename(tests, away);
             QFile file(tests);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         },
         [&] {
             QFile::remove(tests);
             QDir().rename(away, tests);
         },
         "is a file, not a folder"},
    };
    const PermissionsEnforced enforced;
    recordSession("fixture.zuv", u'R');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil();
        boxes.shown.clear();
        EXPECT_TRUE(shownHistoryTree().isEmpty());
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].prompt, "The Tests folder \"" + QDir::toNativeSeparators(tests) +
                                             "\" " + QString::fromUtf8(c.cause) + ".");
        EXPECT_EQ(boxes.shown[0].title, "Test Records");
        EXPECT_EQ(boxes.shown[0].style, 48);
        EXPECT_TRUE(program.TestHistoryExists);

        c.mend();
        boxes.shown.clear();
        EXPECT_EQ(shownHistoryTree().size(), 3);
        EXPECT_TRUE(boxes.shown.empty());
    }
}

// A record file that cannot be read, that holds a damaged row, or that a crash left without its
// rows and their section, is named in one sentence with its cause; the sessions of the other tests
// are listed, and with none left the window says so without claiming that there is no history,
// and keeps its button for a look once it is put right.
TEST_F(TestHistory, ARecordFileThatCannotBeReadIsNamedWithItsCause)
{
    struct Case {
        const char* name;
        std::function<void(const QString&)> spoil;
        const char* cause;
    };
    const auto append = [](const QByteArray& row) {
        return [row](const QString& path) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::Append));
            file.write(row);
        };
    };
    // What a crash while the file was written can leave in its place, as many bytes as it had.
    const auto garble = [](const GarbledContent& garbled) {
        return [&garbled](const QString& path) {
            const QByteArray bytes = garbled.bytes(QFileInfo(path).size());
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
    };
    const QByteArray user = program.UserProfile->UniqueID().toString().toUtf8();
    const Case cases[] = {
        {"a folder in its place",
         [](const QString& path) {
             QFile::remove(path);
             QDir().mkpath(path);
         },
         "is a folder, not a file"},
        {"not readable", [](const QString& path) { QFile::setPermissions(path, {}); },
         "cannot be read: the program is not allowed to read it"},
        {"a short row", append("9=7<z|>1\r\n"),
         "is damaged: the row 9 of the section [TestRecords] has 2 fields where it needs 20"},
        {"a row of the candidate that is no number",
         append("9=7<z|>" + user +
                "<z|>then<z|><z|><z|><z|><z|><z|><z|>18<z|>x<z|><z|><z|><z|>"
                "<z|><z|><z|>0<z|>1<z|>\r\n"),
         "is damaged: the row 9 of the section [TestRecords] cannot be read"},
        {kGarbledContents[0].name, garble(kGarbledContents[0]),
         "is damaged: the section [TestRecords] is missing"},
        {kGarbledContents[1].name, garble(kGarbledContents[1]),
         "is damaged: the section [TestRecords] is missing"},
    };
    const PermissionsEnforced enforced;
    recordSession("fixture.zuv", u'R');
    const QString records = folder.file("Tests/broken.zuv.tst");
    for (const bool alone : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (alone ? ", alone" : ""));
            recordSession("broken.zuv", u'R');
            c.spoil(records);
            boxes.shown.clear();
            const QStringList tree = shownHistoryTree();
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].prompt, "The record file \"" +
                                                 QDir::toNativeSeparators(records) + "\" " +
                                                 QString::fromUtf8(c.cause) + ".");
            EXPECT_EQ(boxes.shown[0].title, "Test Records");
            EXPECT_EQ(tree.size(), alone ? 0 : 3);
            EXPECT_TRUE(program.TestHistoryExists);
            QFile::setPermissions(records, QFile::ReadOwner | QFile::WriteOwner);
            QDir(records).removeRecursively();
            QFile::remove(records);
        }
        QFile::remove(folder.file("Tests/fixture.zuv.tst"));
    }
}

// A test file that its record file's sessions need for their test's name and the program may not
// read is named with its cause, and the other tests' sessions are listed.
TEST_F(TestHistory, ATestFileThatCannotBeReadIsNamedWithItsCause)
{
    const PermissionsEnforced enforced;
    recordSession("fixture.zuv", u'R');
    recordSession("locked.zuv", u'R');
    const QString test = folder.file("Tests/locked.zuv");
    QFile::setPermissions(test, {});
    boxes.shown.clear();
    const QStringList tree = shownHistoryTree();
    QFile::setPermissions(test, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt,
              "The test file \"" + QDir::toNativeSeparators(test) +
                  "\" cannot be read: the program is not allowed to read it.");
    EXPECT_EQ(tree.size(), 3);
}

// A test file saved since its sessions with its lines ending in LF alone, or with a byte-order mark
// at its start, hides its header: it is named with what is wrong with it, in the launcher's words,
// and the other tests' sessions are listed.
TEST_F(TestHistory, ATestFileWithLfLineEndsOrAByteOrderMarkIsToldAsSuch)
{
    const struct {
        const char* name;
        std::function<QByteArray(QByteArray)> spoil;
        const char* fault;
    } cases[] = {
        {"LF line ends", [](QByteArray bytes) { return bytes.replace("\r\n", "\n"); },
         "its lines end in LF alone where the test file format needs CR LF"},
        {"a byte-order mark", [](const QByteArray& bytes) { return "\xEF\xBB\xBF" + bytes; },
         "it begins with a UTF-8 byte-order mark, which the test file format does not take"},
    };
    recordSession("fixture.zuv", u'R');
    recordSession("saved.zuv", u'R');
    const QString test = folder.file("Tests/saved.zuv");
    const QByteArray content = readAll(test);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(test);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.spoil(content));
        file.close();
        boxes.shown.clear();
        const QStringList tree = shownHistoryTree();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].prompt, "The test file \"" + QDir::toNativeSeparators(test) +
                                             "\" cannot be opened: " + c.fault + ".");
        EXPECT_EQ(tree.size(), 3);
    }
}

// Score Detail names a history database that another program holds; once it is free the lookup
// runs again.
TEST_F(TestHistory, ScoreDetailNamesAHistoryFileHeldByAnotherProgram)
{
    recordSession("fixture.zuv", u'R');
    const QString db = HistoryDatabaseFile::databasePath(program.DbConnectString);
    const auto scoreDetail = [&] {
        whileShown(*windows->TestHistory, [&] {
            auto* tree = windows->TestHistory->Control<QTreeWidget>("treTestHistory");
            tree->setCurrentItem(tree->topLevelItem(0)->child(0)->child(0));
            windows->TestHistory->Control<QPushButton>("btnScoreDetail")->click();
        });
    };
    {
        DatabaseHeldElsewhere held(db, "BEGIN EXCLUSIVE");
        scoreDetail();
    }
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt,
              "The test history file \"" + db + "\" is in use by another program.");
    EXPECT_EQ(boxes.shown[0].title, "Application Message");

    scoreDetail();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].title, "User score lookup warning");
}

TEST_F(TestHistory, PrintsTheStudentTheDateAndEveryNodeOneALine)
{
    if (!PrinterList::IsPdf(*PrinterList::DefaultPrinter()))
        GTEST_SKIP() << "an installed printer would take the print";
    recordSession("fixture.zuv", u'R');
    recordSession("_demo fixture.zuv", u'W');
    ScriptedFileDialog files;
    QTemporaryDir output;
    app::frmTestHistory& history = *windows->TestHistory;
    QString date;
    whileShown(history, [&] {
        auto* button = history.Control<QPushButton>("btnPrintHistory");
        EXPECT_TRUE(button->isHidden());
        EXPECT_FALSE(button->isEnabled());
        date = history.Control<QLabel>("lblDate")->text();
        // Cancelled at the file name: nothing is printed and nothing is said.
        history.btnPrintHistory_Click();
        files.answer = output.filePath("history");
        history.btnPrintHistory_Click();
    });
    EXPECT_EQ(files.offeredCaption, "Print to PDF");
    EXPECT_TRUE(files.offeredPath.endsWith("/Test History.pdf"));
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown[0].prompt.toStdString();

    const std::vector<QStringList> pages = pdfPages(output.filePath("history.pdf"));
    ASSERT_EQ(pages.size(), 1u);
    QStringList lines;
    QStringList rules;
    for (const QString& line : pages[0]) {
        if (!line.isEmpty() && line.count(u'_') == line.size())
            rules << line;
        else if (!line.trimmed().isEmpty())
            lines << (line.contains(u'%') ? line : line.simplified());
    }
    // The rule of 142 underscores under the heading is one line, cut at the right margin: the 78
    // characters of its 12-point type that the line holds.
    ASSERT_EQ(rules.size(), 1) << rules.join(u'\n').toStdString();
    EXPECT_EQ(rules[0].size(), 78);
    const QStringList expected{"Test History",
                               "Student: Ada Lovelace",
                               "Date: " + date.simplified(),
                               "Practice Tests",
                               "(FX-100) Session Fixture Test",
                               "      3/14/2026 9:30:00 AM      100%    PASS    Study",
                               "Demo Tests",
                               "(FX-100) Session Fixture Test",
                               "      3/14/2026 9:30:00 AM      0%      FAIL    Study"};
    const QLocale shown = QLocale::system();
    if (shown.zeroDigit() == u'0' && shown.textDirection() == Qt::LeftToRight) {
        EXPECT_EQ(lines, expected);
    } else {
        // The date and the scores are printed in the locale's digits and direction, which the
        // text read back from the PDF does not keep in order: the lines and their fixed parts.
        ASSERT_EQ(lines.size(), expected.size());
        for (int i : {0, 1, 3, 4, 6, 7})
            EXPECT_EQ(lines[i], expected[i]);
        EXPECT_TRUE(lines[2].startsWith("Date:")) << lines[2].toStdString();
        for (const auto& [i, result] : {std::pair{5, "PASS"}, std::pair{8, "FAIL"}}) {
            EXPECT_TRUE(lines[i].contains("3/14/2026 9:30:00 AM")) << lines[i].toStdString();
            EXPECT_TRUE(lines[i].contains(result)) << lines[i].toStdString();
        }
    }
}

// A PDF that the disk cuts short anywhere is not printed: the candidate is told so, naming the
// file, the history printed before stays byte for byte, and nothing is left beside it.
TEST_F(TestHistory, APdfCutShortAnywhereKeepsTheEarlierFile)
{
    if (!PrinterList::IsPdf(*PrinterList::DefaultPrinter()))
        GTEST_SKIP() << "an installed printer would take the print";
    recordSession("fixture.zuv", u'R');
    ScriptedFileDialog files;
    QTemporaryDir output;
    // Named whole, the file is replaced without a question.
    const QString pdf = output.filePath("history.pdf");
    files.answer = pdf;
    app::frmTestHistory& history = *windows->TestHistory;
    whileShown(history, [&] { history.btnPrintHistory_Click(); });
    const qint64 whole = QFileInfo(pdf).size();
    ASSERT_GT(whole, 0);
    const QByteArray earlier = "the history printed before";
    for (qint64 limit = 0; limit < whole; limit += 512) {
        SCOPED_TRACE(limit);
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(earlier);
        file.close();
        boxes.shown.clear();
        whileShown(history, [&] {
            FileSizeLimit full(limit);
            history.btnPrintHistory_Click();
        });
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray left = file.readAll();
        // The history shows the time it was opened, so its document may be a little shorter than
        // the first: near the first's size it may fit. It is then whole, and nothing is said.
        if (boxes.shown.empty() && limit >= whole - 1024) {
            EXPECT_TRUE(left.startsWith("%PDF") && left.trimmed().endsWith("%%EOF"));
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].title, "Application Message");
            EXPECT_EQ(boxes.shown[0].prompt,
                      "The PDF file \"" + pdf +
                          "\" could not be written whole: the disk may be full.");
            EXPECT_EQ(left, earlier);
        }
        EXPECT_EQ(QDir(output.path()).entryList(QDir::Files), QStringList{"history.pdf"});
    }
}

} // namespace
