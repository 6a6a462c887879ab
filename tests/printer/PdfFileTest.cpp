#include "PrinterTestSupport.h"

#include "FileSizeLimit.h"
#include "PermissionsEnforced.h"

#include <QSignalSpy>

#include <csignal>

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// What the candidate is told of a PDF file that a full disk cut short.
QString diskFull(const QString& path)
{
    return "The PDF file \"" + path + "\" could not be written whole: the disk may be full.";
}

} // namespace

// The save dialog checks the name as the candidate typed it; the suffix added afterwards must not
// replace a file that nobody was asked about.
TEST_F(PrintFixture, ANameTypedWithoutTheSuffixAsksBeforeReplacingThePdfItNames)
{
    const struct {
        const char* name;
        bool earlierReport;
        std::vector<const char*> typed; // the save dialog's answers, in turn
        std::deque<int16_t> replies;    // the answers to the replace question
        int questionsAsked;
        bool reportReplaced;
        const char* writtenTo; // the file that holds the job, or nullptr
    } cases[] = {
        {"No goes back to the dialog, which is then cancelled",
         true,
         {"report", ""},
         {MessageBox::No},
         1,
         false,
         nullptr},
        {"Yes replaces it", true, {"report"}, {MessageBox::Yes}, 1, true, "report.pdf"},
        {"No, then another name",
         true,
         {"report", "other"},
         {MessageBox::No},
         1,
         false,
         "other.pdf"},
        {"a new name asks nothing", false, {"report"}, {}, 0, true, "report.pdf"},
        {"the full name was the dialog's own question",
         true,
         {"report.pdf"},
         {},
         0,
         true,
         "report.pdf"},
    };
    startSession();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(output.path()).removeRecursively();
        QDir().mkpath(output.path());
        const QString report = output.filePath("report.pdf");
        if (c.earlierReport)
            writeFile(report, "earlier report");
        boxes.shown.clear();
        boxes.answers = c.replies;
        files.shown = 0;
        for (const char* typed : c.typed)
            files.answers.push_back(typed[0] ? output.filePath(typed) : QString());

        showOptions(true);
        control<QPushButton>("btnPrint")->click();

        EXPECT_EQ(files.shown, int(c.typed.size()));
        ASSERT_EQ(int(boxes.shown.size()), c.questionsAsked);
        if (c.questionsAsked) {
            EXPECT_EQ(boxes.shown[0].prompt,
                      "report.pdf already exists.\nDo you want to replace it?");
            EXPECT_EQ(boxes.shown[0].title, "Print to PDF");
            EXPECT_EQ(boxes.shown[0].style, 48 + 4);
            // A No offers the name it refused again.
            if (c.typed.size() > 1) {
                EXPECT_EQ(files.offeredPath, report);
            }
        }
        EXPECT_EQ(contents(report).startsWith("%PDF"), c.reportReplaced);
        if (c.writtenTo) {
            EXPECT_EQ(pdfInfo(output.filePath(c.writtenTo), "Pages"), "1");
            EXPECT_FALSE(spooler.PrintingInProgress());
        } else {
            EXPECT_TRUE(spooler.PrintOptions().Window()->isVisible());
            control<QPushButton>("btnCancel")->click();
        }
    }
}

// A folder of the chosen name is no file to replace: the candidate is told so, and the dialog asks
// again with the name as typed, whether the suffix was typed or added.
TEST_F(PrintFixture, AFolderOfTheChosenNameIsToldAndNeverOfferedForReplacing)
{
    startSession();
    const QString taken = output.filePath("report.pdf");
    ASSERT_TRUE(QDir().mkpath(taken));
    for (const char* typed : {"report", "report.pdf"}) {
        SCOPED_TRACE(typed);
        boxes.shown.clear();
        files.shown = 0;
        files.answers = {output.filePath(typed)};
        showOptions(true);
        printToPdf("other.pdf");

        EXPECT_EQ(files.shown, 2);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].prompt, "The PDF file \"" + taken + "\" is a folder, not a file.");
        EXPECT_EQ(boxes.shown[0].title, "Print to PDF");
        EXPECT_EQ(boxes.shown[0].style, 48);
        EXPECT_EQ(files.offeredPath, output.filePath(typed));
        EXPECT_TRUE(QFileInfo(taken).isDir());
        EXPECT_EQ(pdfInfo(output.filePath("other.pdf"), "Pages"), "1");
        ASSERT_TRUE(QFile::remove(output.filePath("other.pdf")));
    }
}

// A PDF file that cannot be written is named with its cause; an earlier file stays as it was and
// nothing is left beside it.
TEST_F(PrintFixture, APdfFileThatCannotBeWrittenIsNamedWithItsCause)
{
    const struct {
        const char* name;
        bool earlierReport;
        QFile::Permissions folderMode;
        QFile::Permissions reportMode;
        const char* cause;
    } cases[] = {
        {"a read-only folder",
         false,
         QFile::ReadOwner | QFile::ExeOwner,
         {},
         "cannot be written: its folder is read-only"},
        {"a read-only folder holding the earlier file", true, QFile::ReadOwner | QFile::ExeOwner,
         QFile::ReadOwner | QFile::WriteOwner, "cannot be replaced: its folder is read-only"},
        {"an earlier file that is read-only", true,
         QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner, QFile::ReadOwner, "is read-only"},
    };
    const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QString place = output.filePath("reports");
    const QString report = place + "/report.pdf";
    startSession();
    const PermissionsEnforced enforced;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir().mkpath(place));
        if (c.earlierReport) {
            writeFile(report, "earlier report");
            QFile::setPermissions(report, c.reportMode);
        }
        QFile::setPermissions(place, c.folderMode);
        boxes.shown.clear();
        QSignalSpy done(&spooler, &CKvPrintSpooler::TestPrinterDone);
        showOptions(true);
        printToPdf("reports/report.pdf");

        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].title, "Application Message");
        EXPECT_EQ(boxes.shown[0].prompt,
                  "The PDF file \"" + report + "\" " + QString::fromUtf8(c.cause) + ".");
        ASSERT_EQ(done.size(), 1);
        EXPECT_EQ(done[0][0].value<int16_t>(), CKvTestPrinter::kDoneFailed);
        EXPECT_EQ(contents(report), c.earlierReport ? QByteArray("earlier report") : "(none)");
        EXPECT_EQ(QDir(place).entryList(QDir::Files),
                  c.earlierReport ? QStringList{"report.pdf"} : QStringList());
        QFile::setPermissions(place, open);
        QFile::setPermissions(report, QFile::ReadOwner | QFile::WriteOwner);
        QDir(place).removeRecursively();
    }
}

// A disk that fills up, or a file-size limit, cuts the PDF short while Qt's PDF writer still ends
// its document as printed: the job must fail, leave no file and keep the one it would replace.
TEST_F(PrintFixture, APdfThatCannotBeWrittenWhollyFailsAndLeavesNoTruncatedFile)
{
    const struct {
        const char* name;
        QByteArray earlier; // empty: no file of that name before
    } cases[] = {
        {"a new file", {}},
        {"a file it would replace", "earlier report"},
    };
    startSession();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(output.path()).removeRecursively();
        QDir().mkpath(output.path());
        const QString path = output.filePath("report.pdf");
        if (!c.earlier.isEmpty())
            writeFile(path, c.earlier);
        boxes.shown.clear();
        boxes.answers = {MessageBox::Yes};
        QSignalSpy done(&spooler, &CKvPrintSpooler::TestPrinterDone);
        showOptions();
        control<QLineEdit>("txtEndQuestion")->setText("10");
        files.answer = output.filePath("report");
        {
            FileSizeLimit limit(4096);
            control<QPushButton>("btnPrint")->click();
        }
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_EQ(boxes.shown.back().title, "Application Message");
        EXPECT_EQ(boxes.shown.back().prompt, diskFull(path));
        ASSERT_EQ(done.size(), 1);
        EXPECT_EQ(done[0][0].value<int16_t>(), CKvTestPrinter::kDoneFailed);
        const QStringList left = QDir(output.path()).entryList(QDir::Files);
        EXPECT_EQ(left, c.earlier.isEmpty() ? QStringList() : QStringList{"report.pdf"});
        EXPECT_EQ(contents(path), c.earlier.isEmpty() ? QByteArray("(none)") : c.earlier);
    }
}

// The PDF engine hands a picture (or an embedded font) larger than the file's buffer to the disk
// in one write, which a full disk or a file-size limit can cut short without an error: every limit
// across the document, and within each picture, must fail the job and keep the earlier file.
TEST_F(PrintFixture, APdfCutShortAnywhereFailsTheJobAndKeepsTheEarlierFile)
{
    startSession();
    // The question with a picture: its page and the picture's page.
    int16_t withPicture = 0;
    for (int16_t n = 1; n <= questions().Count() && !withPicture; ++n) {
        const QString id = questions().GetIDForQuestionNumber(n, true);
        if (!questions().Item(id)->GraphicFileName().isEmpty())
            withPicture = n;
    }
    ASSERT_GT(withPicture, 0);
    const QString path = output.filePath("report.pdf");
    auto print = [&] {
        showOptions();
        control<QLineEdit>("txtStartQuestion")->setText(QString::number(withPicture));
        control<QLineEdit>("txtEndQuestion")->setText(QString::number(withPicture));
        files.answer = path;
        control<QPushButton>("btnPrint")->click();
    };
    print();
    const QByteArray whole = contents(path);
    ASSERT_EQ(pdfInfo(path, "Pages"), "2");
    ASSERT_TRUE(QFile::remove(path));

    // The byte ranges of the document's large streams (such as the picture), each written at
    // once.
    std::vector<std::pair<qsizetype, qsizetype>> largeStreams;
    for (qsizetype at = whole.indexOf("stream\n"); at >= 0; at = whole.indexOf("stream\n", at)) {
        const qsizetype begin = at + 7;
        const qsizetype end = whole.indexOf("endstream", begin);
        ASSERT_GT(end, begin);
        if (end - begin > 16 * 1024)
            largeStreams.emplace_back(begin, end);
        at = end + 9;
    }
    ASSERT_FALSE(largeStreams.empty());
    std::vector<qsizetype> limits;
    for (qsizetype limit = 1024; limit < whole.size(); limit += 1024)
        limits.push_back(limit);
    for (const auto& [begin, end] : largeStreams)
        for (qsizetype limit : {begin + 1, (begin + end) / 2, end - 1})
            limits.push_back(limit);

    const QByteArray earlier = "earlier report";
    QStringList reportedPrinted; // the limits at which the job was told done
    for (const qsizetype limit : limits) {
        SCOPED_TRACE(limit);
        writeFile(path, earlier);
        boxes.shown.clear();
        QSignalSpy done(&spooler, &CKvPrintSpooler::TestPrinterDone);
        {
            FileSizeLimit cut(limit);
            print();
        }
        ASSERT_EQ(done.size(), 1);
        if (done[0][0].value<int16_t>() != CKvTestPrinter::kDoneFailed) {
            reportedPrinted << QString::number(limit);
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].prompt, diskFull(path));
        }
        const QByteArray left = contents(path);
        EXPECT_TRUE(left == earlier) << "report.pdf holds " << left.size() << " bytes";
        EXPECT_EQ(QDir(output.path()).entryList(QDir::Files), QStringList{"report.pdf"});
    }
    EXPECT_EQ(reportedPrinted, QStringList())
        << "of " << limits.size() << " limits below " << whole.size() << " bytes";
}

// With the signal at its default the system ends a program that writes past its file-size limit;
// a program that prints must see the write fail, as on a full disk, and say so.
TEST_F(PrintFixture, WritingPastTheFileSizeLimitDoesNotEndTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    startSession();
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 4096;
            setrlimit(RLIMIT_FSIZE, &limit);
            CKvPrintSpooler printing;
            printing.Initialize(test, 1, folder.path(), nullptr, "Ada", "Lovelace", std::nullopt,
                                {}, QVariant());
            printing.ShowPrintUI(true, false, false, false);
            files.answer = output.filePath("report.pdf");
            printing.PrintOptions().Control<QPushButton>("btnPrint")->click();
            std::_Exit(boxes.shown.size() == 1 && !QFile::exists(files.answer) ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
