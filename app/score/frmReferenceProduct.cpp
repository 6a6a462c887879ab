/*
 * Shows one reference product of the current test in a modal tool window: a bold title, an
 * optional link line and one label for each filled-in detail, stacked downward, with the frame,
 * the Close button and the window height fitted to them. Display rebuilds the window on every call
 * and resolves the product's link through GetReferenceProductLinkFile. A web link is handed
 * straight to the shell and the window is not shown. Labels added at run time by AddLabel report
 * clicks to lblReferenceProduct_Click, which opens a label's Tag through the shell.
 */
#include "frmReferenceProduct.h"

#include "shell/RunningProgram.h"

#include "engine/history/CReferenceProduct.h"
#include "engine/history/CReferenceProducts.h"
#include "engine/history/ReferenceType.h"
#include "engine/session/CTest.h"

#include "Controls.h"
#include "DialogDecorations.h"
#include "LinkLabel.h"
#include "PlainToolTip.h"
#include "ProgramFolder.h"
#include "Service.h"
#include "Trap.h"
#include "WindowPlacement.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace app {
namespace {

const QString kClass = QStringLiteral("frmReferenceProduct");
// Window width in twips, converted to pixels for the window's screen.
constexpr double kWindowWidth = 8445;

// Calls back when the label is clicked; labels have no click signal of their own.
class ClickRelay : public QObject {
public:
    // Parented to the label, so the relay is deleted together with it.
    ClickRelay(QLabel& label, std::function<void()> onClick)
        : QObject(&label), m_onClick(std::move(onClick))
    {
        label.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Fires on the release of any mouse button.
        if (event->type() == QEvent::MouseButtonRelease)
            m_onClick();
        // Returning false lets the label still receive the event.
        return false;
    }

private:
    std::function<void()> m_onClick;
};

// True when path names a file inside folder, once links and ".." are resolved.
bool insideFolder(const QString& path, const QString& folder)
{
    // canonicalFilePath is empty for a path that does not exist, so a missing file fails the test.
    const QString file = QFileInfo(path).canonicalFilePath();
    const QString root = QFileInfo(folder).canonicalFilePath();
    // The appended '/' keeps a sibling such as /a/Tests2/x from matching the root /a/Tests; isFile
    // rejects the folder itself.
    return !file.isEmpty() && !root.isEmpty() && file.startsWith(root + u'/') &&
           QFileInfo(file).isFile();
}

} // namespace

std::unique_ptr<QWidget> frmReferenceProduct::CreateWidgets()
{
    auto window =
        std::make_unique<QWidget>(m_program.MainWindow(), DialogDecorations::Of(Qt::Tool));
    window->setObjectName(QStringLiteral("frmReferenceProduct"));
    window->setWindowTitle(QStringLiteral("Reference Product"));
    window->setAutoFillBackground(true);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Qt::white);
    window->setPalette(palette);
    // Starts at 8445 by 4530 twips; Display later fixes the height to the content.
    window->resize(Twips::toPixels(*window, kWindowWidth), Twips::toPixels(*window, 4530));

    auto* frame = makeControl<QFrame>(*window, QStringLiteral("Frame3"), {120, 0, 8172, 4455});
    frame->setFrameShape(QFrame::Box);
    auto* title =
        makeControl<QLabel>(*frame, QStringLiteral("lblReferenceProduct0"), {360, 240, 7572, 312});
    title->setWordWrap(true);
    title->setTextFormat(Qt::PlainText);
    auto* close =
        makeControl<QPushButton>(*window, QStringLiteral("btnClose"), {3600, 3960, 1215, 375});
    close->setText(QStringLiteral("&Close"));
    // Close only unloads the window.
    QObject::connect(close, &QPushButton::clicked, close, [this] { Unload(); });
    return window;
}

QLabel* frmReferenceProduct::AddLabel(int index, const QString& caption)
{
    // New labels copy the title label's font and alignment as they are at this moment.
    QLabel& first = *Control<QLabel>(QStringLiteral("lblReferenceProduct0"));
    // Placed in the frame without geometry; Display positions and sizes each label.
    auto* label = new QLabel(first.parentWidget());
    // The index in the name lets lblReferenceProduct_Click find the label again through Control.
    label->setObjectName(QStringLiteral("lblReferenceProduct%1").arg(index));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setFont(first.font());
    label->setAlignment(first.alignment());
    label->setText(caption);
    new ClickRelay(*label, [this, index] { lblReferenceProduct_Click(index); });
    return label;
}

void frmReferenceProduct::Display(const QString& psReferenceProductID)
{
    try {
        // Every display starts from a fresh window holding only the title label.
        if (IsLoaded())
            Unload();
        Load();
        // Stored before GetReferenceProductLinkFile, which looks the product up by this id.
        m_productID = psReferenceProductID;
        QLabel& title = *Control<QLabel>(QStringLiteral("lblReferenceProduct0"));
        title.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        const auto product = m_program.CurrentTest->ReferenceProducts()->Item(psReferenceProductID);
        title.setText(product->ReferenceProduct());

        const QString link = GetReferenceProductLinkFile();
        // A link containing "http:" in any case opens in the shell, and the window is unloaded
        // without being shown.
        if (link.toUpper().contains(QStringLiteral("HTTP:"))) {
            m_program.Module().OpenWithShell(link);
            Unload();
            return;
        }
        std::vector<QLabel*> labels{&title};
        if (!link.isEmpty()) {
            // The default text is written onto the product itself, so later displays keep it.
            if (product->FurtherInfoDescription().isEmpty())
                product->setFurtherInfoDescription(QStringLiteral("Click here for more details."));
            QLabel* linkLabel = AddLabel(1, product->FurtherInfoDescription());
            // The click handler opens whatever link is stored in Tag.
            linkLabel->setProperty("Tag", link);
            showAsLink(*linkLabel, true, [this] { lblReferenceProduct_Click(1); });
            linkLabel->setToolTip(PlainToolTip::of(link));
            labels.push_back(linkLabel);
        }
        QStringList captions;
        if (!product->Publisher().isEmpty())
            captions << QStringLiteral("Publisher: ") + product->Publisher();
        if (!product->CopyrightYear().isEmpty())
            captions << QStringLiteral("Copyright Year: ") + product->CopyrightYear();
        if (!product->Description().isEmpty())
            captions << QStringLiteral("Description: ") + product->Description();
        if (!product->ISBN().isEmpty())
            captions << QStringLiteral(" ISBN: ") + product->ISBN();
        // Cost is shown only when it is above the default Currency value.
        if (product->Cost() > Currency())
            captions << QStringLiteral("Cost: ") + product->Cost().text();
        // Indices continue from the labels already present: with a link, the title is 0, the link
        // is 1 and the details start at 2; without a link, the details start at 1.
        for (const QString& caption : captions)
            labels.push_back(AddLabel(int(labels.size()), caption));

        // Every label takes the title's width.
        const int width = title.width();
        // The title grows to fit its wrapped text but never shrinks below its designed height.
        title.setFixedHeight(std::max(title.height(), title.heightForWidth(width)));
        for (size_t i = 1; i < labels.size(); ++i) {
            QLabel& label = *labels[i];
            const QLabel& above = *labels[i - 1];
            // Each label sits 50 twips below the bottom of the label above it.
            label.setGeometry(above.x(), above.y() + above.height() + Twips::toPixels(label, 50),
                              width, label.heightForWidth(width));
            label.show();
        }
        QWidget& window = *Window();
        const QLabel& last = *labels.back();
        auto* frame = Control<QFrame>(QStringLiteral("Frame3"));
        // The frame ends 100 twips below the last label, the centred Close button sits 100 twips
        // below the frame, and the window ends 400 twips below the button.
        frame->resize(frame->width(), last.y() + last.height() + Twips::toPixels(window, 100));
        auto* close = Control<QPushButton>(QStringLiteral("btnClose"));
        close->move(window.width() / 2 - close->width() / 2,
                    frame->y() + frame->height() + Twips::toPixels(window, 100));
        window.setFixedSize(window.width(),
                            close->y() + close->height() + Twips::toPixels(window, 400));
        // Bold is applied only after AddLabel has copied the title's font, so the added labels
        // stay regular.
        QFont bold = title.font();
        bold.setBold(true);
        title.setFont(bold);
        WindowPlacement::CentreOnOwner(window);
        ShowModal();
    } catch (...) {
        // A display that fails part-way leaves nothing behind for the next one.
        if (IsLoaded())
            Unload();
        // Application errors are raised again unchanged; any other error is raised with this class
        // and method name.
        const AppError error = AppError::current();
        if (m_err.IsApplicationError(error))
            m_err.ReRaiseErr(error);
        m_err.RaiseError(error, kClass, QStringLiteral("Display"));
    }
}

QString frmReferenceProduct::GetReferenceProductLinkFile() const
{
    return passApplicationErrors(
        const_cast<CError&>(m_err), kClass, QStringLiteral("GetReferenceProductLinkFile"), [&] {
            const auto product = m_program.CurrentTest->ReferenceProducts()->Item(m_productID);
            const QString link = product->FurtherInfoLink();
            if (link.isEmpty())
                return QString();
            // A link that is not internal is returned exactly as stored.
            if (product->ReferenceType() != enuInternal)
                return link;
            // A file delivered with the test: it must lie inside the test's picture folder.
            QString folder = Module1::ReplaceCharacter(m_program.CurrentTest->GraphicsLocation(),
                                                       QStringLiteral("\\"), QStringLiteral("/"))
                                 .trimmed();
            // Test files live in the Tests folder under the program folder.
            const QString tests = Service<ProgramFolder>::get().path() + QStringLiteral("/Tests");
            // cleanPath collapses ".." textually, so a GraphicsLocation such as "..\.." can point
            // outside Tests.
            const QString pictures = QDir::cleanPath(tests + u'/' + folder);
            const QString path =
                pictures + u'/' +
                Module1::ReplaceCharacter(link, QStringLiteral("\\"), QStringLiteral("/"));
            // The file must lie inside both the picture folder and Tests. With the ".." example
            // above, the Tests check fails and the result is empty; otherwise the result is the
            // canonical path.
            return insideFolder(path, pictures) && insideFolder(path, tests)
                       ? QFileInfo(path).canonicalFilePath()
                       : QString();
        });
}

void frmReferenceProduct::lblReferenceProduct_Click(int index)
{
    runHandler(m_err, kClass, QStringLiteral("lblReferenceProduct_Click"), [&] {
        const QLabel* label = Control<QLabel>(QStringLiteral("lblReferenceProduct%1").arg(index));
        // A missing label or an empty Tag opens nothing; detail labels carry no Tag.
        const QString tag = label ? label->property("Tag").toString() : QString();
        if (!tag.isEmpty())
            m_program.Module().OpenWithShell(tag);
    });
}

} // namespace app
