/*
 * Prints tests, sessions and reports on a printer. Initialize stores the test, the printer, the
 * student names, the past-session record and the learning plan, then has InitPrinter set Letter
 * paper, the orientation, zero margins and the characters per line. Every job goes through RunJob,
 * which builds a fresh LinePrinter page model in m_page, runs the layout, ends the document and
 * emits the done code; on a failure it kills the document instead. The line helpers compose each
 * line by column within m_charactersPerLine. SortQuestions changes either the authoring sort field
 * or the session's navigation, so it must run before the job it should affect.
 */
#include "CKvTestPrinter.h"

#include "LinePrinter.h"
#include "PageText.h"
#include "PrinterList.h"

#include "CQuestion.h"
#include "CQuestions.h"
#include "CTest.h"
#include "ErrorCodes.h"
#include "Trap.h"

#include "ObjectRef.h"
#include "TableArray.h"
#include "VbConvert.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPageLayout>
#include <QPrinter>

namespace {

// Class name given with every error raised or wrapped in this file.
const QString kClass = QStringLiteral("CKvTestPrinter");
// Text of the errNotInitialized error that InitPrinter raises whenever setting up the printer
// throws.
const QString kSetUpFailed =
    QStringLiteral("The Printer could not be initialized.  Please make sure you have\r\n"
                   "a Default Printer set up through Control Panel.");
// The separator is this long where the paper allows it; a narrower page shows what fits.
constexpr int kSeparatorLength = 142;

} // namespace

CKvTestPrinter::CKvTestPrinter() = default;
CKvTestPrinter::~CKvTestPrinter() = default;

bool CKvTestPrinter::LearningPlanAvailable() const
{
    // isValid is checked first, so an unset plan never reaches the conversion; a valid plan with
    // no rows also counts as unavailable.
    return m_learningPlan.isValid() && !m_learningPlan.value<TableArray>().isEmpty();
}

void CKvTestPrinter::CancelPrinting()
{
    // Emits kDoneCancelled and nothing else: no document is open or dropped here.
    passApplicationErrors(m_err, kClass, QStringLiteral("CancelPrinting"),
                          [&] { emit TestPrinterDone(kDoneCancelled); });
}

void CKvTestPrinter::EndFailedJob()
{
    // Not wrapped in error handling, because the failure has already been shown; it only emits
    // kDoneFailed.
    emit TestPrinterDone(kDoneFailed);
}

void CKvTestPrinter::SetPrinter(std::shared_ptr<QPrinter> poPrinter)
{
    // InitPrinter is not rerun, so the new printer keeps its own page settings and
    // m_charactersPerLine stays as last computed until InitPrinter runs again.
    passApplicationErrors(m_err, kClass, QStringLiteral("SetPrinter"),
                          [&] { m_printer = std::move(poPrinter); });
}

void CKvTestPrinter::Initialize(std::shared_ptr<CTest> poTest, int16_t piTestType,
                                const QString& psAppPath, std::shared_ptr<QPrinter> poPrinter,
                                const QString& psStudentFirstName, const QString& psStudentLastName,
                                const std::optional<ScoreHistoryRecord>& pScoreHistory,
                                const std::vector<ScoreHistoryObjective>& pScoreHistoryObjectives,
                                const QVariant& pvarrLearningPlan)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("Initialize"), [&] {
        m_test = std::move(poTest);
        // A null printer falls back to PrinterList::DefaultPrinter.
        m_printer = poPrinter ? std::move(poPrinter) : PrinterList::DefaultPrinter();
        m_appPath = psAppPath;
        m_testType = piTestType;
        m_studentFirstName = psStudentFirstName;
        m_studentLastName = psStudentLastName;
        m_scoreHistory = pScoreHistory;
        m_scoreHistoryObjectives = pScoreHistoryObjectives;
        m_learningPlan = pvarrLearningPlan;
        // Portrait at first; a failure here raises errNotInitialized and skips the next line.
        InitPrinter(false);
        // Set last, so an exception earlier in this lambda leaves every later job failing in
        // IsInitialized.
        m_initialized = true;
    });
}

void CKvTestPrinter::InitPrinter(bool pbLandscapeOrientation)
{
    try {
        // Any exception in this block, objectRef's included, is turned by the catch into
        // errNotInitialized.
        QPrinter& printer = objectRef(m_printer);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageOrientation(pbLandscapeOrientation ? QPageLayout::Landscape
                                                          : QPageLayout::Portrait);
        // The page model places every line itself, from the printable area's edge.
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
        // RunJob reads m_landscape when it builds the LinePrinter, so a new orientation applies
        // from the next job.
        m_landscape = pbLandscapeOrientation;
        // The width depends on both the printer's name and the orientation; FormatPrintString and
        // PrintLine stay within it.
        m_charactersPerLine =
            PageText::CharactersPerLine(PrinterList::NameOf(printer), pbLandscapeOrientation);
    } catch (...) {
        // The original exception is dropped; the caller sees only errNotInitialized with
        // kSetUpFailed.
        m_err.RaiseApplicationErr(kClass, QStringLiteral("InitPrinter"), errNotInitialized,
                                  kSetUpFailed);
    }
}

void CKvTestPrinter::SetDuplexPrintingOn()
{
    // A printer that cannot print on both sides prints on one.
    if (m_printer)
        m_printer->setDuplex(QPrinter::DuplexLongSide);
}

// Not a query despite its name: it raises the not-initialized error until Initialize has finished,
// and otherwise returns.
void CKvTestPrinter::IsInitialized()
{
    if (!m_initialized)
        raiseNotInitialized(m_err, kClass);
}

QString CKvTestPrinter::DocumentName() const
{
    // A historical print takes the past session's test name even when a test object is present
    // too.
    if (m_scoreHistory)
        return m_scoreHistory->testName;
    return m_test ? m_test->Name() : QString();
}

void CKvTestPrinter::SortQuestions(int16_t piSortType)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("SortQuestions"), [&] {
        IsInitialized();
        // Only test type 1 has a session navigation to reorder.
        if (m_testType != 1) {
            // An authoring print walks the collection itself, sorted by the field; the session's
            // navigation stays as it is.
            if (piSortType == 1)
                m_authoringSortField = QStringLiteral("Question ID");
            else if (piSortType == 2)
                m_authoringSortField = QStringLiteral("Objective ID");
            // Sort type 3 and unknown values leave the authoring sort field as it was.
            return;
        }
        CTest& test = objectRef(m_test);
        if (piSortType == 2 || piSortType == 3) {
            // Types 2 and 3 reorder through the test's own navigation, which stays in force after
            // the job.
            test.CustomNavigate(piSortType, kProgramCallerMarker);
        } else if (piSortType == 1) {
            CQuestions& questions = objectRef(test.Questions());
            // Type 1 returns the session to its original order; any other value changes nothing.
            questions.setUseOriginalNavOrder(true);
            questions.setNavOrderTypeInUse(1);
        }
    });
}

void CKvTestPrinter::PrintTestEngineTest(int16_t piPrintMode, const QVariant& pvStartQuestion,
                                         const QVariant& pvEndQuestion, bool pbUnanswered,
                                         bool pbCorrect, bool pbIncorrect, bool pbMarked,
                                         bool pbPrintScore, bool pbIsTestHistoryRequest,
                                         bool pbPrintLearningPlan)
{
    // Mode -99, like any mode not tested below, prints no questions, only the reports asked for.
    RunJob(QStringLiteral("PrintTestEngineTest"), kDoneTestEngineJob, [&] {
        if (piPrintMode == 0) {
            CQuestions& questions = objectRef(objectRef(m_test).Questions());
            const QString id = questions.GetCurrentQuestionID(kProgramCallerMarker);
            PrintQuestion(objectRef(questions.Item(id, kProgramCallerMarker)));
        } else if (piPrintMode == 1) {
            CQuestions& questions = objectRef(objectRef(m_test).Questions());
            // The bounds are question numbers in the order in force; for 3 and 5 the loop prints
            // 3, 4 and 5, breaking the page between them but not after 5. A start past the end
            // prints no question.
            const int16_t first = Vb::toInt16(pvStartQuestion);
            const int16_t last = Vb::toInt16(pvEndQuestion);
            // A 32-bit counter so the loop still ends when last is 32767, where an int16 counter
            // would wrap before passing it.
            for (int32_t n = first; n <= last; ++n) {
                const QString id =
                    questions.GetIDForQuestionNumber(int16_t(n), false, kProgramCallerMarker);
                PrintQuestion(objectRef(questions.Item(id, kProgramCallerMarker)));
                if (n < last)
                    m_page->NewPage();
            }
        } else if (piPrintMode == 2) {
            CustomPrintQuestions(pbUnanswered, pbCorrect, pbIncorrect, pbMarked);
        }
        if (pbPrintScore) {
            PrintScoreReport(pbIsTestHistoryRequest);
            PrintLine();
            // Recommendations are printed only for a current-session report.
            if (!pbIsTestHistoryRequest)
                PrintRecommendations();
        }
        if (pbPrintLearningPlan)
            PrintLearningPlanReport(pbIsTestHistoryRequest);
    });
}

void CKvTestPrinter::RunJob(const QString& procedure, int16_t doneCode,
                            const std::function<void()>& body)
{
    passApplicationErrors(m_err, kClass, procedure, [&] {
        IsInitialized();
        // Cleared first, so a failed job reports 0 pages.
        m_pagesPrinted = 0;
        QPrinter& printer = objectRef(m_printer);
        // A new page model for each job, in the orientation InitPrinter last set.
        m_page = std::make_unique<LinePrinter>(printer, m_landscape);
        // Run on failure: abandons the document, drops the page model and keeps the page count at
        // 0.
        const auto dropJob = [&] {
            m_page->KillDoc();
            m_page.reset();
            m_pagesPrinted = 0;
        };
        onFailure(dropJob, [&] {
            body();
            // Counted before EndDoc; a document that printed nothing counts 0 pages.
            m_pagesPrinted = m_page->HasPrinted() ? m_page->Pages() : 0;
            // The raise is inside the guarded body, so a failed EndDoc also runs dropJob and the
            // page count returns to 0.
            if (!m_page->EndDoc())
                m_err.RaiseApplicationErr(kClass, procedure, errUnanticipated, m_page->Failure());
            m_page.reset();
        });
        // Reached only when the body and EndDoc succeeded; a failure emits nothing here.
        emit TestPrinterDone(doneCode);
    });
}

void CKvTestPrinter::FormatPrintString(QString& line, int16_t column, const QString& value,
                                       int16_t fontSize)
{
    // The line is clipped to m_charactersPerLine; fontSize 0 is the default.
    PageText::FormatPrintString(line, column, value, fontSize, m_charactersPerLine);
}

void CKvTestPrinter::PrintText(const QString& text)
{
    // A fresh line for each call, with the text at column 0.
    QString line;
    FormatPrintString(line, 0, text);
    m_page->Print(line);
}

void CKvTestPrinter::PrintLabelled(const QString& label, int16_t column, const QString& value)
{
    PrintLabelled(0, label, column, value);
}

void CKvTestPrinter::PrintLabelled(int16_t labelColumn, const QString& label, int16_t column,
                                   const QString& value)
{
    QString line;
    // Label and value share one printed line, each at its own column.
    FormatPrintString(line, labelColumn, label);
    FormatPrintString(line, column, value);
    m_page->Print(line);
}

void CKvTestPrinter::PrintLine()
{
    wrapErrors(m_err, kClass, QStringLiteral("PrintLine"), [&] {
        IsInitialized();
        m_page->Print(QString());
        // The separator is kSeparatorLength underscores clipped to the page: at 103 characters per
        // line it is 103 long, not 142.
        m_page->Print(QString(std::min(kSeparatorLength, int(m_charactersPerLine)), u'_'));
        m_page->Print(QString());
    });
}

QString CKvTestPrinter::PictureFolder() const
{
    // Backslashes become slashes so a Windows-style location works with QDir; with no test,
    // pictures are looked for in Tests itself.
    QString location = m_test ? m_test->GraphicsLocation() : QString();
    location.replace(u'\\', u'/');
    // cleanPath folds ".." and doubled slashes: "/app" with "Img\\A" gives "/app/Tests/Img/A".
    return QDir::cleanPath(m_appPath + QStringLiteral("/Tests/") + location);
}

void CKvTestPrinter::PrintGraphicFile(const QString& psFileName, const QString& psTitle)
{
    // An empty name prints nothing, not even the not-found line.
    if (psFileName.isEmpty())
        return;
    // Pictures live below the Tests folder; a name that leads anywhere else is not looked at.
    const QString tests = QFileInfo(m_appPath + QStringLiteral("/Tests")).canonicalFilePath();
    const QFileInfo file(PictureFolder() + u'/' + psFileName);
    const QString path = file.canonicalFilePath();
    // The trailing slash keeps a sibling such as "Tests2" from passing the prefix test; a name
    // like "../x.png" that resolves outside Tests prints the not-found line.
    if (tests.isEmpty() || !file.isFile() || !path.startsWith(tests + u'/')) {
        PrintText(QStringLiteral("Graphic file not found: ") + psFileName);
        return;
    }
    // Each picture starts a new page, with a 16-point title and then the 9-point body size again.
    m_page->NewPage();
    m_page->SetFontSize(16);
    PrintText(psTitle);
    m_page->SetFontSize(9);
    QImageReader reader(path);
    QImage picture;
    // An unreadable or unsupported file prints the error text where the picture would be.
    if (reader.read(&picture) && !picture.isNull()) {
        m_page->PaintPicture(picture, 1, 1);
    } else {
        PrintText(QStringLiteral("Error Printing graphic file.\n\nGraphic File Name: ") +
                  psFileName + QStringLiteral("\nGraphic File Information: ") + psTitle);
    }
}
