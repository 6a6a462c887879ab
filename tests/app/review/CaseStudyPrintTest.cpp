// The case-study window's printing, through its hidden Print button: the print text of the whole
// case study and each exhibit as a job of its own, on the printer confirmed in the print dialog,
// here a PDF file read back with poppler's tools.
#include "ReviewTestSupport.h"

#include "review/CommonDialog.h"

#include "engine/session/CCaseStudy.h"
#include "engine/session/CCaseStudys.h"
#include "engine/session/CExhibit.h"
#include "engine/session/CExhibits.h"

#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "PopplerTool.h"
#include "PrintDialog.h"
#include "PrinterList.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>

namespace {

// A print dialog in which the candidate picks the PDF entry and names the file, or cancels; it
// remembers how it was shown.
class ScriptedPrintDialog : public PrintDialog {
public:
    ScriptedPrintDialog() : m_scope(*this) {}
    std::shared_ptr<QPrinter> ShowPrinter(QWidget*, const QString& psDocumentName,
                                          int32_t plFlags) override
    {
        ++shown;
        documentName = psDocumentName;
        flags = plFlags;
        if (answer.isEmpty())
            return nullptr;
        std::shared_ptr<QPrinter> printer = PrinterList::Make(PrinterList::PdfName());
        printer->setOutputFileName(answer);
        return printer;
    }

    QString answer;
    int shown = 0;
    QString documentName;
    int32_t flags = 0;

private:
    Service<PrintDialog>::Scoped m_scope;
};

class CaseStudyPrint : public ReviewFixture {
protected:
    void showAdministrationCaseStudy()
    {
        startTest(kAdminTest, tstStudy);
        program->questionCaseStudyID = [] { return QStringLiteral("CS1"); };
        program->CaseStudyDisplay();
        ASSERT_TRUE(showing(caseStudy()));
    }
    void pressPrint()
    {
        auto* print = in<QPushButton>(caseStudy(), "btnPrint");
        ASSERT_NE(print, nullptr);
        EXPECT_TRUE(print->isHidden());
        print->click();
    }
    QStringList exhibitCaptions()
    {
        QStringList captions;
        const auto caseStudy = test().CaseStudys()->Item(QStringLiteral("CS1"));
        for (const auto& exhibit : caseStudy->Exhibits()->NewEnum())
            captions << exhibit->Caption();
        return captions;
    }
    QString pdfText(const QString& file)
    {
        return runTool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    }
    int loadedPictureBoxes()
    {
        int count = 0;
        for (QWidget* child : caseStudy()->Window()->findChildren<QWidget*>())
            if (child->objectName().startsWith(u"Picture_Printing"))
                ++count;
        return count;
    }
    app::CommonDialog& commonDialog()
    {
        return *caseStudy()->Window()->findChild<app::CommonDialog*>(
            QStringLiteral("CommonDialog1"));
    }

    QTemporaryDir output;
    ScriptedPrintDialog dialog;
};

// The files of a print of the case study to "case.pdf": the print text's, then one per exhibit.
QStringList jobFiles()
{
    return {QStringLiteral("case.pdf"), QStringLiteral("case (2).pdf"),
            QStringLiteral("case (3).pdf")};
}

// What the candidate is told of a PDF file that a full disk cut short.
QString diskFull(const QString& path)
{
    return "The PDF file \"" + path + "\" could not be written whole: the disk may be full.";
}

TEST_F(CaseStudyPrint, PrintsTheWholeCaseStudyAndEachExhibitAsAJobOfItsOwn)
{
    showAdministrationCaseStudy();
    const QStringList captions = exhibitCaptions();
    ASSERT_EQ(captions.size(), 2);
    dialog.answer = output.filePath(QStringLiteral("case.pdf"));
    pressPrint();

    EXPECT_EQ(dialog.shown, 1);
    EXPECT_EQ(dialog.documentName, "Case Study: CS1");
    EXPECT_EQ(dialog.flags, 264);
    EXPECT_TRUE(boxes.shown.empty());

    // The description first, then every scenario in order, as the "All" tab shows them.
    const QString text = pdfText(dialog.answer).simplified();
    const QStringList expected = {"Harbourline Freight: two sites, one order database",
                                  "Background:",
                                  "Company overview:",
                                  "Harbourline Freight runs its head",
                                  "Business requirements:",
                                  "The order database DB01",
                                  "Storage environment:",
                                  "DB01 and APP01 each have two HBAs"};
    qsizetype at = -1;
    for (const QString& part : expected) {
        const qsizetype found = text.indexOf(part, at + 1);
        EXPECT_GT(found, at) << part.toStdString();
        at = std::max(at, found);
    }
    // A scenario with one sub-scenario shows no caption of it.
    EXPECT_FALSE(text.contains(u"Head office SAN:"));

    // Each exhibit: its caption and its picture, in a file of its own.
    for (int job = 2; job <= 3; ++job) {
        const QString file = output.filePath(QStringLiteral("case (%1).pdf").arg(job));
        ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        EXPECT_EQ(pdfText(file).simplified(), captions[job - 2]);
        const QStringList images =
            runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file})
                .split(u'\n', Qt::SkipEmptyParts);
        // The two heading lines of the list, then one line for the picture, which prints at
        // its size on the screen: as many dots to the inch as the screen shows.
        ASSERT_EQ(images.size(), 3) << file.toStdString();
        EXPECT_EQ(images[2].simplified().section(u' ', 12, 13),
                  QStringLiteral("%1 %1").arg(caseStudy()->Window()->logicalDpiX()));
    }
    EXPECT_FALSE(QFileInfo::exists(output.filePath(QStringLiteral("case (4).pdf"))));

    // The picture boxes were for this print only.
    EXPECT_EQ(loadedPictureBoxes(), 0);
    EXPECT_FALSE(commonDialog().CancelError);
}

TEST_F(CaseStudyPrint, CancellingThePrintDialogPrintsNothingAndSaysNothing)
{
    showAdministrationCaseStudy();
    pressPrint();
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_TRUE(QDir(output.path()).isEmpty());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(loadedPictureBoxes(), 0);
    EXPECT_FALSE(commonDialog().CancelError);
}

TEST_F(CaseStudyPrint, TheDialogOffersTheSelectionOnlyWhenThePrintTextHasOne)
{
    showAdministrationCaseStudy();
    app::frmCaseStudy& window = *caseStudy();
    window.CreateCombinedData_forPrint();
    auto* text = in<QTextEdit>(&window, "richText_Print");
    EXPECT_FALSE(text->textCursor().hasSelection());
    window.Print_All();
    EXPECT_EQ(dialog.flags, 264);

    QTextCursor some = text->textCursor();
    some.setPosition(0);
    some.setPosition(5, QTextCursor::KeepAnchor);
    text->setTextCursor(some);
    window.Print_All();
    EXPECT_EQ(dialog.flags, 265);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(CaseStudyPrint, TheDescriptionPrintsLargeAndUnderlined)
{
    showAdministrationCaseStudy();
    app::frmCaseStudy& window = *caseStudy();
    window.CreateCombinedData_forPrint();
    QTextDocument& document = *in<QTextEdit>(&window, "richText_Print")->document();
    const QTextCharFormat description = document.firstBlock().begin().fragment().charFormat();
    EXPECT_EQ(document.firstBlock().text(), "Harbourline Freight: two sites, one order database");
    EXPECT_TRUE(description.fontUnderline());
    EXPECT_EQ(description.fontPointSize(), 2 * document.defaultFont().pointSizeF());
    const QTextBlock caption = document.firstBlock().next();
    EXPECT_EQ(caption.text(), "Background:");
    EXPECT_EQ(caption.begin().fragment().charFormat().fontWeight(), QFont::Bold);
    EXPECT_FALSE(caption.begin().fragment().charFormat().fontUnderline());
}

TEST_F(CaseStudyPrint, AJobThatCannotBeWrittenIsReportedByThePrintButton)
{
    showAdministrationCaseStudy();
    dialog.answer = output.filePath(QStringLiteral("no such folder/case.pdf"));
    pressPrint();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Application Message");
    EXPECT_EQ(boxes.shown[0].prompt,
              "The PDF file \"" + output.filePath(QStringLiteral("no such folder/case.pdf")) +
                  "\" cannot be written: its folder is missing.");
    EXPECT_EQ(loadedPictureBoxes(), 0);
    EXPECT_FALSE(commonDialog().CancelError);
}

// A disk that fills up, or a file-size limit, cuts a PDF short while Qt's PDF writer still ends
// its document as printed. At every limit, across every job and within each large stream (such as
// a picture, written at once): the jobs that fit are written whole, the first that does not fails
// with the print job's sentence, and its file and those of the jobs after it keep what they held.
TEST_F(CaseStudyPrint, APdfCutShortFailsItsJobAndKeepsTheEarlierFiles)
{
    showAdministrationCaseStudy();
    dialog.answer = output.filePath(QStringLiteral("case.pdf"));
    pressPrint();
    ASSERT_TRUE(boxes.shown.empty());
    std::vector<QByteArray> whole;
    for (const QString& file : jobFiles()) {
        whole.push_back(readAll(output.filePath(file)));
        ASSERT_TRUE(whole.back().startsWith("%PDF")) << file.toStdString();
    }

    std::vector<qsizetype> limits;
    qsizetype largest = 0;
    for (const QByteArray& job : whole) {
        largest = std::max(largest, job.size());
        for (qsizetype at = job.indexOf("stream\n"); at >= 0; at = job.indexOf("stream\n", at)) {
            const qsizetype begin = at + 7;
            const qsizetype end = job.indexOf("endstream", begin);
            ASSERT_GT(end, begin);
            if (end - begin > 16 * 1024)
                limits.insert(limits.end(), {begin + 1, (begin + end) / 2, end - 1});
            at = end + 9;
        }
    }
    ASSERT_FALSE(limits.empty());
    // Past the largest job every one is written whole, under a limit too.
    for (qsizetype limit = 1024; limit < largest + 2048; limit += 1024)
        limits.push_back(limit);
    std::sort(limits.begin(), limits.end());
    limits.erase(std::unique(limits.begin(), limits.end()), limits.end());

    QStringList sorted = jobFiles();
    sorted.sort();
    QStringList cut;    // the files left neither whole nor as they were, by limit
    QStringList untold; // the limits at which a job failed and nothing was said
    for (const qsizetype limit : limits) {
        SCOPED_TRACE(limit);
        QStringList earlier;
        for (const QString& file : jobFiles()) {
            earlier << QStringLiteral("earlier ") + file;
            QFile held(output.filePath(file));
            ASSERT_TRUE(held.open(QIODevice::WriteOnly | QIODevice::Truncate));
            held.write(earlier.back().toUtf8());
        }
        boxes.shown.clear();
        {
            FileSizeLimit limited(limit);
            pressPrint();
        }
        const auto fits = [&](const QByteArray& job) { return job.size() <= limit; };
        const size_t failed = std::find_if_not(whole.begin(), whole.end(), fits) - whole.begin();
        for (size_t job = 0; job < whole.size(); ++job) {
            const QByteArray held = readAll(output.filePath(jobFiles()[job]));
            // A job that fits writes the same document again, but for the moment it was made.
            const bool asExpected =
                job < failed ? held.size() == whole[job].size() && held.endsWith("%%EOF\n")
                             : held == earlier[job].toUtf8();
            if (!asExpected)
                cut << QStringLiteral("%1: %2 holds %3 bytes")
                           .arg(limit)
                           .arg(jobFiles()[job])
                           .arg(held.size());
        }
        QStringList left = QDir(output.path()).entryList(QDir::Files);
        left.sort();
        EXPECT_EQ(left, sorted);
        if (failed < whole.size()) {
            if (boxes.shown.empty())
                untold << QString::number(limit);
            for (const auto& shown : boxes.shown) {
                EXPECT_EQ(shown.title, "Application Message");
                EXPECT_EQ(shown.prompt, diskFull(output.filePath(jobFiles()[failed])));
            }
            EXPECT_LE(boxes.shown.size(), 1u);
        } else {
            EXPECT_TRUE(boxes.shown.empty());
        }
        EXPECT_EQ(loadedPictureBoxes(), 0);
    }
    EXPECT_EQ(cut, QStringList()) << "of " << limits.size() << " limits";
    EXPECT_EQ(untold, QStringList()) << "of " << limits.size() << " limits";
}

} // namespace
