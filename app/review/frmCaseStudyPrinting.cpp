// The case-study window's printing: the print text, the exhibit pictures and the print jobs.
#include "frmCaseStudy.h"

#include "CommonDialog.h"

#include "question/TestsPicture.h"
#include "shell/Module1.h"
#include "shell/RequiredObject.h"
#include "shell/RunningProgram.h"

#include "engine/common/ErrorCodes.h"
#include "engine/session/CCaseStudy.h"
#include "engine/session/CCaseStudys.h"
#include "engine/session/CExhibit.h"
#include "engine/session/CExhibits.h"
#include "engine/session/CTest.h"

#include "PrintDialog.h"
#include "PrintDocument.h"
#include "PrinterList.h"

#include "Controls.h"
#include "ObjectRef.h"
#include "ProgramFolder.h"
#include "Trap.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <cmath>
#include <functional>

namespace app {
namespace {

// The file of a PDF job after the first: the chosen file's name with the job's number, so that
// every job keeps a file of its own.
QString pdfJobFile(const QString& psFirstFile, int piJob)
{
    const QFileInfo first(psFirstFile);
    const QString suffix = first.suffix().isEmpty() ? QString() : u'.' + first.suffix();
    return first.dir().filePath(first.completeBaseName() + QStringLiteral(" (%1)").arg(piJob) +
                                suffix);
}

// Prints the whole document, without the page numbers that Qt adds to a document it paginates
// itself.
void printDocument(const QTextEdit& poText, QPagedPaintDevice& poDevice)
{
    std::unique_ptr<QTextDocument> copy(poText.document()->clone());
    // The page is laid out on the screen's grid of dots, from which the print scales it.
    const double scale = double(poText.logicalDpiX()) / poDevice.logicalDpiX();
    copy->setPageSize(QSizeF(poDevice.width() * scale, poDevice.height() * scale));
    copy->print(&poDevice);
}

// One exhibit: its caption centred at the top of the page in a bold, underlined font of twice the
// base size, its picture below at its own size, shrunk only where the page is too small for it.
// False when nothing could be painted.
bool printExhibit(const QLabel& poPicture, QPagedPaintDevice& poDevice, int piFontSize)
{
    QPainter painter;
    if (!painter.begin(&poDevice))
        return false;
    // The printer's engine keeps the scale of the job before until the painter sets one.
    painter.setTransform(QTransform());
    QFont font = painter.font();
    font.setPointSize(2 * piFontSize);
    font.setBold(true);
    font.setUnderline(true);
    painter.setFont(font);
    const QString caption = poPicture.property("Tag").toString();
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect page = painter.viewport();
    painter.drawText(page.width() / 2 - metrics.horizontalAdvance(caption) / 2, metrics.ascent(),
                     caption);

    const QPixmap picture = poPicture.pixmap();
    if (!picture.isNull()) {
        const double toDevice = double(poDevice.logicalDpiX()) / poPicture.logicalDpiX();
        const int top = metrics.height();
        QSizeF size = QSizeF(picture.size()) * toDevice;
        const QSizeF room(page.width(), page.height() - top);
        if (size.width() > room.width() || size.height() > room.height())
            size.scale(room, Qt::KeepAspectRatio);
        painter.drawPixmap(QRectF(QPointF(0, top), size), picture, QRectF(picture.rect()));
    }
    return painter.end();
}

// Prints one job on the printer through the printing layer's document, which writes a PDF file
// whole or not at all and asks a printer queue whether it took the job. Returns the sentence that
// tells the candidate that the job did not reach its file or printer; empty when it did.
QString printJob(QPrinter& poPrinter, const std::function<bool(QPagedPaintDevice&)>& paint)
{
    PrintDocument document(poPrinter);
    if (document.Open() && paint(document.Device()) && document.Close())
        return {};
    document.Abandon();
    return document.Failure();
}

} // namespace

void frmCaseStudy::CreatePrintControls(QWidget& poArea, QWidget& poButtonFrame)
{
    auto* print = makeControl<QPushButton>(poButtonFrame, QStringLiteral("btnPrint"),
                                           {4920, 270, 1335, 420}, QStringLiteral("&Print"));
    print->setVisible(false);
    QObject::connect(print, &QPushButton::clicked, print, [this] {
        runHandler(m_err, m_class, QStringLiteral("btnPrint_Click"), [&] { btnPrint_Click(); });
    });
    auto* text =
        makeControl<QTextEdit>(poArea, QStringLiteral("richText_Print"), {3240, 6720, 1695, 615});
    text->setAcceptRichText(false);
    text->setVisible(false);
    (new CommonDialog(&poArea))->setObjectName(QStringLiteral("CommonDialog1"));
}

void frmCaseStudy::btnPrint_Click()
{
    CreateCombinedData_forPrint();
    if (requiredObject(Control<QPushButton>(QStringLiteral("btnExhibits"))).isEnabled())
        Load_Images_for_Printing();
    Print_All();
}

void frmCaseStudy::CreateCombinedData_forPrint()
{
    CCaseStudy& shown =
        objectRef(objectRef(objectRef(m_program.CurrentTest).CaseStudys()).Item(m_caseStudyID));
    m_formatRecords.clear();
    QString all = shown.Description();
    SaveFormatInfo(0, int(all.size()), QStringLiteral("s,u"));
    all += u'\n';
    AppendScenariosText(objectRef(shown.Scenarios()), all);

    QTextEdit& text = requiredObject(Control<QTextEdit>(QStringLiteral("richText_Print")));
    text.setPlainText(all);
    ApplyFormatRecords(text);
    text.moveCursor(QTextCursor::Start);
}

void frmCaseStudy::Load_Images_for_Printing()
{
    CTest& test = objectRef(m_program.CurrentTest);
    CExhibits& exhibits =
        objectRef(objectRef(objectRef(test.CaseStudys()).Item(m_caseStudyID)).Exhibits());
    for (int32_t i = 1; i <= exhibits.Count(); ++i) {
        const CExhibit& exhibit = objectRef(exhibits.Item(i));
        auto* picture = makeControl<QLabel>(
            Area(), QStringLiteral("Picture_Printing") + QString::number(i), {7080, 6720, 0, 0});
        picture->setVisible(false);
        picture->setProperty("Tag", exhibit.Caption());
        // Test content names the picture: it is read only from inside the Tests folder.
        picture->setPixmap(Module1::LoadPictureOrMissing(
            TestsPicture::PathOf(Service<ProgramFolder>::get().path(), test.GraphicsLocation(),
                                 exhibit.GraphicFileName())));
        m_picturePrinting.push_back(picture);
    }
}

void frmCaseStudy::Print_All()
{
    CommonDialog& dialog =
        requiredObject(Area().findChild<CommonDialog*>(QStringLiteral("CommonDialog1")));
    try {
        QTextEdit& text = requiredObject(Control<QTextEdit>(QStringLiteral("richText_Print")));
        const int fontSize = int(std::lround(QFont().pointSizeF()));
        dialog.Flags = PrintDialog::kReturnDeviceContext + PrintDialog::kNoPageNumbers;
        if (text.textCursor().hasSelection())
            dialog.Flags += PrintDialog::kSelection;
        dialog.CancelError = true;
        dialog.ShowPrinter(Window(), Window()->windowTitle());
        QPrinter& printer = requiredObject(dialog.Printer().get());

        text.selectAll();
        // A job that did not reach its file or printer ends the print; the files of the jobs not
        // printed keep what they held.
        const auto fail = [&](const QString& psFailure) {
            if (!psFailure.isEmpty())
                m_err.RaiseApplicationErr(m_class, QStringLiteral("Print_All"), errUnanticipated,
                                          psFailure);
        };
        fail(printJob(printer, [&](QPagedPaintDevice& device) {
            printDocument(text, device);
            return true;
        }));
        const QString firstFile = printer.outputFileName();
        int job = 1;
        for (const QLabel* picture : m_picturePrinting) {
            if (PrinterList::IsPdf(printer))
                printer.setOutputFileName(pdfJobFile(firstFile, ++job));
            fail(printJob(printer, [&](QPagedPaintDevice& device) {
                return printExhibit(*picture, device, fontSize);
            }));
        }
        dialog.CancelError = false;
        UnloadPicturesForPrinting();
    } catch (...) {
        const bool cancelled = AppError::current().number == CommonDialog::kCancelError;
        dialog.CancelError = false;
        UnloadPicturesForPrinting();
        // Cancelling is the candidate's choice; a job that failed is told by the Print button.
        if (!cancelled)
            throw;
    }
}

void frmCaseStudy::UnloadPicturesForPrinting()
{
    for (QLabel* picture : m_picturePrinting)
        delete picture;
    m_picturePrinting.clear();
}

} // namespace app
