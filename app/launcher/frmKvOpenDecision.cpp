/*
 * Builds and runs the paired-test chooser, which offers up to three installed practice versions of
 * one paired listing as option buttons. Display reloads the window each time and scans the
 * program's TestListCache for practice files that PairedListing::FindPair matches with the given
 * code. The first match writes the test's title into the header, and each match fills the next
 * option with its caption and file name. PlaceOptions then shows the filled options in caption
 * order below the header and moves the two buttons under the last one. Start Test retrieves the
 * checked option's file from the Tests folder and unloads.
 */
#include "frmKvOpenDecision.h"

#include "ClickableImage.h"
#include "FormPanel.h"
#include "LauncherWindow.h"
#include "PairedListing.h"
#include "TestFileKind.h"
#include "TestListTree.h"

#include "shell/RunningProgram.h"
#include "shell/VersionInfo.h"

#include "engine/common/Trap.h"

#include "Controls.h"
#include "ReadOnlyText.h"
#include "MessageBox.h"

#include <QEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace app {
namespace {

const QString kClass = QStringLiteral("frmKvOpenDecision");
const QString kTestNamePlaceholder = QStringLiteral("[testname]");
const char* const kTag = "Tag";
// Option buttons are numbered 1 to 3; index 0 of the arrays sized kOptions + 1 is never used.
constexpr int kOptions = 3;
// The design places of the three options, in twips: parked there while they are not offered.
constexpr double kOptionLeft = 2160;
constexpr double kOptionTops[kOptions + 1] = {0, 4080, 4680, 5280};

// Double-clicks on an option button, which Qt's buttons do not report.
class DoubleClickRelay : public QObject {
public:
    DoubleClickRelay(QObject* parent, std::function<void()> onDoubleClick)
        : QObject(parent), m_onDoubleClick(std::move(onDoubleClick))
    {
    }

    // Returning false lets the button handle the double-click as usual, after the callback has
    // run.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick)
            m_onDoubleClick();
        return false;
    }

private:
    std::function<void()> m_onDoubleClick;
};

void setBold(QTextDocument& document, const QString& text, int from = 0)
{
    // Bolds only the first match at or after the from position; if there is no match, nothing
    // changes.
    QTextCursor found = document.find(text, from);
    if (found.isNull())
        return;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    found.mergeCharFormat(bold);
}

} // namespace

frmKvOpenDecision::frmKvOpenDecision(RunningProgram& program) : m_program(program) {}

frmKvOpenDecision::~frmKvOpenDecision() = default;

std::unique_ptr<QWidget> frmKvOpenDecision::CreateWidgets()
{
    auto panel = std::make_unique<FormPanel>();
    panel->setObjectName(QStringLiteral("vsElastic1"));
    panel->setAutoFillBackground(true);
    panel->setPalette(QPalette(Qt::white));
    panel->resize(Twips::toPixels(*panel, 9270), Twips::toPixels(*panel, 8295));
    panel->Resized = [this] { Form_Resize(); };

    auto* logo =
        makeControl<ClickableImage>(*panel, QStringLiteral("imgPrivateLabel"), {0, 0, 9180, 1260});
    logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    logo->Clicked = [this] { imgPrivateLabel_Click(); };

    auto* header =
        makeControl<QTextEdit>(*panel, QStringLiteral("rtxtHeader"), {800, 2160, 7095, 1695});
    makeReadOnlyText(*header);
    header->setFrameShape(QFrame::NoFrame);

    const QString designCaptions[kOptions + 1] = {{}, "Option1", "Option2", "Option2"};
    for (int index = 1; index <= kOptions; ++index) {
        auto* option = makeControl<QRadioButton>(
            *panel, QStringLiteral("optTestToStart%1").arg(index),
            {kOptionLeft, kOptionTops[index], 5655, 255}, designCaptions[index]);
        option->setAutoFillBackground(true);
        option->setPalette(QPalette(Qt::white));
        option->hide();
        QObject::connect(option, &QRadioButton::clicked,
                         [this, index] { optTestToStart_Click(index); });
        // The relay is parented to its button, so the button deletes it.
        option->installEventFilter(
            new DoubleClickRelay(option, [this, index] { optTestToStart_DblClick(index); }));
    }

    auto* start = makeControl<QPushButton>(*panel, QStringLiteral("btnOK"), {1440, 5880, 1215, 375},
                                           QStringLiteral("Sta&rt Test"));
    start->setEnabled(false);
    QObject::connect(start, &QPushButton::clicked, [this] { btnOK_Click(); });
    auto* exit = makeControl<QPushButton>(*panel, QStringLiteral("btnExit"),
                                          {3000, 5880, 1215, 375}, QStringLiteral("E&xit"));
    QObject::connect(exit, &QPushButton::clicked, [this] { btnExit_Click(); });

    return m_program.Main().CreateChildWindow(kClass, std::move(panel));
}

void frmKvOpenDecision::Form_Load()
{
    runHandler(m_err, kClass, QStringLiteral("Form_Load"), [&] {
        ShowBrandedLauncherWindow(m_program, *Window(),
                                  *Control<QLabel>(QStringLiteral("imgPrivateLabel")));
    });
}

void frmKvOpenDecision::Form_Resize()
{
    auto* panel = Control<QWidget>(QStringLiteral("vsElastic1"));
    auto* logo = Control<QLabel>(QStringLiteral("imgPrivateLabel"));
    auto* header = Control<QWidget>(QStringLiteral("rtxtHeader"));
    if (!panel || !logo || !header)
        return;
    StretchLauncherLogo(m_program, *panel, *logo);
    const double width =
        Twips::fromPixels(*panel, panel->width()) - Twips::fromPixels(*panel, header->x()) - 900;
    if (width > 0)
        header->resize(Twips::toPixels(*panel, width), header->height());
}

void frmKvOpenDecision::Display(const QString& pstrDecisionVendorNum)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("Display"), [&] {
        // Every opening starts from the design state.
        if (IsLoaded())
            Unload();
        Load();

        auto* header = Control<QTextEdit>(QStringLiteral("rtxtHeader"));
        QFont font(QStringLiteral("Verdana"));
        font.setPointSize(10);
        header->setFont(font);
        header->setPlainText(QStringLiteral("Select the version of ") + kTestNamePlaceholder +
                             QStringLiteral(" and then click Start Test."));
        // Once the placeholder is bold, the title that FillDecisionOption writes in its place is
        // bold as well.
        setBold(*header->document(), kTestNamePlaceholder);
        setBold(*header->document(), QStringLiteral("Start Test"));

        m_program.Main().SetCaption();

        bool filled[kOptions + 1] = {};
        int taken = 0;
        const TableArray& cache = m_program.TestListCache;
        // Stops after the third match. Column 1 of a cache row holds the file name and column 2
        // the code passed to FillDecisionOption.
        for (int row = 1; row <= cache.upperBound(2) && taken < kOptions; ++row) {
            const QString fileName = cache(1, row).toString();
            if (KindOfTestFile(fileName) != TestFileKind::Practice)
                continue;
            QString caption;
            if (!FillDecisionOption(pstrDecisionVendorNum, cache(2, row).toString(), caption))
                continue;
            ++taken;
            QRadioButton* option = Option(taken);
            option->setText(caption);
            // The file name is kept on the button under the "Tag" property; btnOK_Click reads it
            // back from there.
            option->setProperty(kTag, fileName);
            option->hide();
            option->move(0, 0);
            filled[taken] = true;
        }

        Control<QPushButton>(QStringLiteral("btnOK"))->setEnabled(false);
        // Only the options marked in filled are shown; the rest stay hidden.
        PlaceOptions(filled);
        m_program.Main().MenuEnable(QStringLiteral("TESTLAUNCH"));
        Show();
    });
}

bool frmKvOpenDecision::FillDecisionOption(const QString& psDecisionCode, const QString& psRowCode,
                                           QString& psCaption)
{
    const PairedListingRow* row = PairedListing::FindPair(psDecisionCode, psRowCode);
    if (!row)
        return false;
    // The first installed version names the test; the later ones find no placeholder left.
    QTextDocument& header = *Control<QTextEdit>(QStringLiteral("rtxtHeader"))->document();
    // Searching from position 1 still finds the placeholder, which sits after "Select the version
    // of ". Once the first match has replaced it, this search comes back empty.
    QTextCursor placeholder = header.find(kTestNamePlaceholder, 1);
    if (!placeholder.isNull()) {
        QTextCursor inside(&header);
        // A cursor's char format is that of the character before it. One position past the
        // placeholder's start therefore gives the format of its first character, and the title is
        // written in that bold format.
        inside.setPosition(placeholder.selectionStart() + 1);
        const QTextCharFormat format = inside.charFormat();
        placeholder.insertText(row->title, format);
    }
    psCaption = u'(' + psRowCode + QStringLiteral(") ") +
                (psRowCode == row->firstCode ? row->firstLabel : row->secondLabel);
    return true;
}

// Top to bottom by caption, in code-unit order; of equal captions the higher index goes first.
void frmKvOpenDecision::PlaceOptions(const bool (&pbFilled)[4])
{
    QWidget& panel = *Control<QWidget>(QStringLiteral("vsElastic1"));
    const QWidget& header = *Control<QWidget>(QStringLiteral("rtxtHeader"));
    const double headerLeft = Twips::fromPixels(panel, header.x());
    const double headerTop = Twips::fromPixels(panel, header.y());
    const double headerHeight = Twips::fromPixels(panel, header.height());

    bool placed[kOptions + 1] = {};
    QRadioButton* last = nullptr;
    for (;;) {
        int next = 0;
        for (int index = 1; index <= kOptions; ++index) {
            if (!pbFilled[index] || placed[index])
                continue;
            // Each pass picks the smallest unplaced caption. Because ties use <= 0, a later index
            // replaces an earlier one, which makes the higher index go first.
            if (next == 0 || Option(index)->text().compare(Option(next)->text()) <= 0)
                next = index;
        }
        if (next == 0)
            break;
        QRadioButton* option = Option(next);
        // The first option sits 200 twips below the header and each later one 500 twips below the
        // previous one. For example, with captions "(B) …" at 1 and "(A) …" at 2, option 2 goes
        // first.
        const int top = last ? last->y() + Twips::toPixels(panel, 500)
                             : Twips::toPixels(panel, headerTop + headerHeight + 200);
        option->move(Twips::toPixels(panel, headerLeft + 2500), top);
        option->show();
        placed[next] = true;
        last = option;
    }

    auto* start = Control<QPushButton>(QStringLiteral("btnOK"));
    auto* exit = Control<QPushButton>(QStringLiteral("btnExit"));
    int startTop = start->y();
    // With no option shown, the buttons keep their current top; otherwise they go 1500 twips below
    // the last option.
    if (last)
        startTop = last->y() + last->height() + Twips::toPixels(panel, 1500);
    start->move(Twips::toPixels(panel, headerLeft + 2000), startTop);
    // Exit follows Start Test on the same row, 300 twips to its right.
    exit->move(start->x() + start->width() + Twips::toPixels(panel, 300), startTop);
}

QRadioButton* frmKvOpenDecision::Option(int piIndex) const
{
    return Control<QRadioButton>(QStringLiteral("optTestToStart%1").arg(piIndex));
}

void frmKvOpenDecision::btnOK_Click()
{
    runHandler(m_err, kClass, QStringLiteral("btnOK_Click"), [&] {
        QRadioButton* chosen = nullptr;
        // The first checked option, in index order, is the one started.
        for (int index = 1; index <= kOptions && !chosen; ++index)
            if (Option(index)->isChecked())
                chosen = Option(index);
        if (!chosen) {
            Service<MessageBox>::get().Show(QStringLiteral("A Test must be selected."), 0,
                                            VersionInfo::ProductName);
            return;
        }
        m_program.Main().RetrieveTest(TestsFolder() + chosen->property(kTag).toString(), false);
        Unload();
    });
}

void frmKvOpenDecision::btnExit_Click()
{
    runHandler(m_err, kClass, QStringLiteral("btnExit_Click"),
               [&] { ReturnToLauncher(m_program, *this); });
}

void frmKvOpenDecision::optTestToStart_Click(int piIndex)
{
    runHandler(m_err, kClass, QStringLiteral("optTestToStart_Click"), [&] {
        // Checking an option enables Start Test. Nothing here disables it again.
        if (Option(piIndex)->isChecked())
            Control<QPushButton>(QStringLiteral("btnOK"))->setEnabled(true);
    });
}

void frmKvOpenDecision::optTestToStart_DblClick(int piIndex)
{
    runHandler(m_err, kClass, QStringLiteral("optTestToStart_DblClick"), [&] {
        if (!Option(piIndex)->isChecked())
            return;
        Control<QPushButton>(QStringLiteral("btnOK"))->setEnabled(true);
        // The button is enabled first, and then the start runs as a click on it would.
        btnOK_Click();
    });
}

void frmKvOpenDecision::imgPrivateLabel_Click()
{
    runHandler(m_err, kClass, QStringLiteral("imgPrivateLabel_Click"),
               [&] { m_program.Main().HelpAbout(); });
}

} // namespace app
