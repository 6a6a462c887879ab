/*
 * Shows the exhibits of the current question's case study: one tab per exhibit, and the chosen
 * exhibit's picture in a viewport that scrolls both ways. CreateWidgets builds the controls at
 * design places in twips. BuildTabs fills the tabs from the case study named by m_caseStudyID,
 * then runs tabstripExhibit_Click once, which loads the picture and resets the bars.
 * SetupPicPortals fits the viewport to the window, shows a bar only where the picture does not
 * fit, and stores the spans that the two scroll handlers turn into picture offsets through
 * PictureScroll. Form_Resize reruns that layout whenever the panel changes size.
 */
#include "frmExhibit.h"

#include "ChildActivation.h"
#include "ResizeRelay.h"

#include "question/PictureScroll.h"
#include "question/TestsPicture.h"
#include "shell/RequiredObject.h"
#include "shell/RunningProgram.h"

#include "engine/common/Trap.h"
#include "engine/session/CCaseStudy.h"
#include "engine/session/CCaseStudys.h"
#include "engine/session/CExhibit.h"
#include "engine/session/CExhibits.h"
#include "engine/session/CTest.h"

#include "Controls.h"
#include "LiteralCaption.h"
#include "ObjectRef.h"
#include "ProgramFolder.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

namespace app {
namespace {

const QString kClass = QStringLiteral("frmExhibit");
const QString kArea = QStringLiteral("frmExhibitArea");

// The panel's design size in twips; CreateWidgets turns it into pixels on the panel's own screen.
constexpr double kDesignWidth = 9525;
constexpr double kDesignHeight = 6795;
// What a bar at its maximum shows beyond the picture's far edge, in twips.
constexpr double kMargin = 1000;
// Used as both the arrow step and the page step, so a click on a bar's track moves as far as a
// click on its arrow.
constexpr int kStep = 100;

} // namespace

frmExhibit::frmExhibit(RunningProgram& program) : CaseStudyTabWindow(program, kClass, kArea) {}

frmExhibit::~frmExhibit() = default;

// Every scroll-bar lookup goes through requiredObject by object name, like the other control
// lookups in this file.
QScrollBar& frmExhibit::Bar(const char* psName) const
{
    return requiredObject(Control<QScrollBar>(QString::fromLatin1(psName)));
}

std::unique_ptr<QWidget> frmExhibit::CreateWidgets()
{
    auto panel = std::make_unique<QWidget>();
    panel->setObjectName(kArea);
    panel->resize(Twips::toPixels(*panel, kDesignWidth), Twips::toPixels(*panel, kDesignHeight));
    QWidget& p = *panel;

    auto* tabs =
        makeControl<QTabWidget>(p, QStringLiteral("tabstripExhibit"), {240, 240, 9015, 5535});
    // Any change of tab, including those made by code, runs the click handler, which is why
    // BuildTabs blocks the tab strip's signals while it rebuilds it.
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [this] {
        runHandler(m_err, kClass, QStringLiteral("tabstripExhibit_Click"),
                   [&] { tabstripExhibit_Click(); });
    });

    // picParent is the viewport. picChild is the picture, moved to negative offsets inside it to
    // scroll. picMask is a disabled, filled square that hides the corner where the two bars meet.
    auto* viewport = makeControl<QFrame>(p, QStringLiteral("picParent"), {240, 6720, 5055, 3735});
    viewport->setAutoFillBackground(true);
    makeControl<QLabel>(*viewport, QStringLiteral("picChild"), {720, 960, 3015, 2055});
    auto* horizontal = makeControl<QScrollBar>(*viewport, QStringLiteral("HScroll1"),
                                               {0, 3420, 3015, 255}, Qt::Horizontal);
    auto* vertical = makeControl<QScrollBar>(*viewport, QStringLiteral("VScroll1"),
                                             {4740, 0, 255, 3375}, Qt::Vertical);
    auto* mask = makeControl<QFrame>(*viewport, QStringLiteral("picMask"), {360, 240, 255, 255});
    mask->setEnabled(false);
    mask->setAutoFillBackground(true);
    // These handlers run on every value change, including a drag in progress, so the picture
    // follows the thumb.
    QObject::connect(horizontal, &QScrollBar::valueChanged, horizontal,
                     [this] { HScroll1_Change(); });
    QObject::connect(vertical, &QScrollBar::valueChanged, vertical, [this] { VScroll1_Change(); });

    auto* frame = makeControl<QFrame>(p, QStringLiteral("fraCaseNav"), {240, 5760, 9015, 855});
    frame->setFrameShape(QFrame::StyledPanel);
    auto* caseStudy =
        makeControl<QPushButton>(*frame, QStringLiteral("btnCaseStudy"), {240, 270, 1215, 420},
                                 QStringLiteral("&Case Study"));
    QObject::connect(caseStudy, &QPushButton::clicked, caseStudy, [this] {
        runHandler(m_err, kClass, QStringLiteral("btnCaseStudy_Click"),
                   [&] { btnCaseStudy_Click(); });
    });
    auto* question = makeControl<QPushButton>(*frame, QStringLiteral("btnQuestion"),
                                              {1680, 270, 1215, 420}, QStringLiteral("&Question"));
    QObject::connect(question, &QPushButton::clicked, question, [this] {
        runHandler(m_err, kClass, QStringLiteral("btnQuestion_Click"),
                   [&] { btnQuestion_Click(); });
    });
    // The Exhibits button is created disabled, because this window is already the exhibits.
    makeControl<QPushButton>(*frame, QStringLiteral("Command1"), {3120, 270, 1215, 420},
                             QStringLiteral("Ex&hibits"))
        ->setEnabled(false);

    new ResizeRelay(p, [this] {
        runHandler(m_err, kClass, QStringLiteral("Form_Resize"), [&] { Form_Resize(); });
    });
    // Without a workspace the bare panel is returned; otherwise the main window wraps it in a
    // child window of its workspace.
    if (!m_program.Main().Workspace())
        return panel;
    return m_program.Main().CreateChildWindow(kClass, std::move(panel));
}

void frmExhibit::Form_Unload()
{
    m_currentExhibit.reset();
    m_exhibits.reset();
}

void frmExhibit::BuildTabs()
{
    CTest& test = objectRef(m_program.CurrentTest);
    CCaseStudy& caseStudy = objectRef(objectRef(test.CaseStudys()).Item(m_caseStudyID));
    Window()->setWindowTitle(QStringLiteral("Exhibits for Case Study: ") + caseStudy.CaseStudyID());
    m_exhibits = caseStudy.Exhibits();

    QTabWidget& tabs = requiredObject(Control<QTabWidget>(QStringLiteral("tabstripExhibit")));
    {
        // Signals stay blocked while tabs are removed and added, so the click handler never runs
        // on a half-built strip.
        const QSignalBlocker quiet(tabs);
        RemoveAllTabs(tabs);
        // A tab shows its caption as written; the exhibit is found again by the caption kept
        // beside it.
        for (const auto& exhibit : objectRef(m_exhibits).NewEnum())
            tabs.tabBar()->setTabData(
                tabs.addTab(new QWidget, LiteralCaption::of(exhibit->Caption())),
                exhibit->Caption());
        // m_lastTab holds the count of tabs, which is also the 1-based index of the last tab.
        m_lastTab = int16_t(tabs.count());
    }
    tabs.setVisible(true);

    QWidget& viewport = requiredObject(Control<QWidget>(QStringLiteral("picParent")));
    const QRect tabPlace = tabs.geometry();
    // The viewport sits 240 twips to the right of the tab strip's left edge and 960 twips from the
    // top, below the tab headers. raise() keeps it above the tab widget.
    viewport.move(tabPlace.x() + Twips::toPixels(viewport, 240), Twips::toPixels(viewport, 960));
    viewport.raise();
    auto& frame = static_cast<QFrame&>(viewport);
    frame.setFrameShape(QFrame::Box);
    if (tabs.count() == 0)
        // No exhibit, no tab: there is nothing to show.
        RuntimeError::raise(RuntimeError::SubscriptOutOfRange);
    {
        // The first addTab already made index 0 current while signals were blocked, so setting it
        // again would emit nothing. The handler is therefore called directly below, exactly once.
        const QSignalBlocker quiet(tabs);
        tabs.setCurrentIndex(0);
    }
    tabstripExhibit_Click();
}

void frmExhibit::tabstripExhibit_Click()
{
    const QTabWidget& tabs = requiredObject(Control<QTabWidget>(QStringLiteral("tabstripExhibit")));
    // m_topTab is 1-based: the first tab gives 1.
    m_topTab = int16_t(tabs.currentIndex() + 1);
    // The exhibit is found by the caption stored as tab data, not by the tab's text, which
    // LiteralCaption may have changed for display.
    m_currentExhibit =
        objectRef(m_exhibits).Item(tabs.tabBar()->tabData(tabs.currentIndex()).toString());
    const CExhibit& exhibit = objectRef(m_currentExhibit);

    // Test content names the picture: it is read only from inside the Tests folder.
    const QString path = TestsPicture::PathOf(Service<ProgramFolder>::get().path(),
                                              objectRef(m_program.CurrentTest).GraphicsLocation(),
                                              exhibit.GraphicFileName());
    QLabel& picture = requiredObject(Control<QLabel>(QStringLiteral("picChild")));
    picture.setPixmap(Module1::LoadPictureOrMissing(path));
    // adjustSize makes the label exactly the size of its pixmap, so SetupPicPortals reads the
    // picture's own size.
    picture.adjustSize();
    picture.move(0, 0);
    // Another picture starts at its top left corner, and the bars with it.
    for (const char* name : {"HScroll1", "VScroll1"}) {
        // Blocked, because the picture has already been moved to 0,0 and the change handlers would
        // only repeat that.
        const QSignalBlocker quiet(Bar(name));
        Bar(name).setValue(0);
    }
    // Run through runHandler, so a failure is reported under SetupPicPortals' own name.
    runHandler(m_err, kClass, QStringLiteral("SetupPicPortals"), [&] { SetupPicPortals(); });
}

void frmExhibit::SetupPicPortals()
{
    const QWidget& area = Area();
    QWidget& viewport = requiredObject(Control<QWidget>(QStringLiteral("picParent")));
    const QWidget& picture = requiredObject(Control<QWidget>(QStringLiteral("picChild")));
    QScrollBar& horizontal = Bar("HScroll1");
    QScrollBar& vertical = Bar("VScroll1");
    QWidget& mask = requiredObject(Control<QWidget>(QStringLiteral("picMask")));

    const double width = Twips::fromPixels(area, area.width());
    const double height = Twips::fromPixels(area, area.height());
    double viewWidth = Twips::fromPixels(viewport, viewport.width());
    double viewHeight = Twips::fromPixels(viewport, viewport.height());
    // The viewport leaves 1200 twips of the window's width and 2800 of its height for the tab
    // strip and the button frame. For example, a 9525-twip-wide window gives an 8325-twip
    // viewport; a window too small for that keeps the viewport's current size.
    if (width > 1200)
        viewWidth = width - 1200;
    if (height > 2800)
        viewHeight = height - 2800;
    viewport.resize(Twips::toPixels(viewport, viewWidth), Twips::toPixels(viewport, viewHeight));

    const double pictureWidth = Twips::fromPixels(picture, picture.width());
    const double pictureHeight = Twips::fromPixels(picture, picture.height());
    // Because of <=, a picture exactly as tall as the view still gets a bar.
    const bool verticalShown = viewHeight <= pictureHeight;
    const bool horizontalShown = viewWidth <= pictureWidth;
    vertical.setVisible(verticalShown);
    horizontal.setVisible(horizontalShown);

    const double barWidth = Twips::fromPixels(vertical, vertical.width());
    const double barHeight = Twips::fromPixels(horizontal, horizontal.height());
    QRect place = vertical.geometry();
    // The vertical bar sits 60 twips in from the viewport's right edge. When the horizontal bar is
    // also shown, the vertical one is shortened by that bar's height so the two do not overlap.
    if (viewWidth - barWidth - 60 > 0)
        place.moveLeft(Twips::toPixels(vertical, viewWidth - barWidth - 60));
    place.moveTop(0);
    const double verticalHeight = horizontalShown ? viewHeight - barHeight - 60 : viewHeight - 60;
    if (verticalHeight > 0)
        place.setHeight(Twips::toPixels(vertical, verticalHeight));
    vertical.setGeometry(place);

    place = horizontal.geometry();
    place.moveTop(Twips::toPixels(horizontal, viewHeight - barHeight - 60));
    place.moveLeft(0);
    const double horizontalWidth = verticalShown ? viewWidth - barWidth - 60 : viewWidth - 60;
    if (horizontalWidth > 0)
        place.setWidth(Twips::toPixels(horizontal, horizontalWidth));
    horizontal.setGeometry(place);

    // Pixel positions: the mask's left edge is the horizontal bar's width and its top is the
    // vertical bar's height, which fills the corner square between the two bars.
    if (verticalShown && horizontalShown) {
        mask.setGeometry(horizontal.width(), vertical.height(), vertical.width(),
                         horizontal.height());
        mask.setVisible(true);
        mask.raise();
    } else {
        mask.setVisible(false);
        // Signals are not blocked here, so resetting a hidden bar to 0 also moves the picture back
        // to 0 on that axis.
        if (!verticalShown)
            vertical.setValue(0);
        if (!horizontalShown)
            horizontal.setValue(0);
    }

    // A bar at its maximum shows the far edge and a margin, however large the picture.
    m_horizontalSpan = pictureWidth - viewWidth + kMargin;
    m_verticalSpan = pictureHeight - viewHeight + kMargin;
    horizontal.setRange(0, PictureScroll(m_horizontalSpan).Maximum());
    vertical.setRange(0, PictureScroll(m_verticalSpan).Maximum());
    for (QScrollBar* bar : {&horizontal, &vertical}) {
        bar->setSingleStep(kStep);
        bar->setPageStep(kStep);
        bar->raise();
    }
}

void frmExhibit::HScroll1_Change()
{
    QWidget& picture = requiredObject(Control<QWidget>(QStringLiteral("picChild")));
    // The offset in twips is converted to pixels and negated, so the picture moves left as the
    // thumb moves right; the vertical position is kept.
    const double offset = PictureScroll(m_horizontalSpan).Offset(Bar("HScroll1").value());
    picture.move(-Twips::toPixels(picture, offset), picture.y());
}

void frmExhibit::VScroll1_Change()
{
    QWidget& picture = requiredObject(Control<QWidget>(QStringLiteral("picChild")));
    const double offset = PictureScroll(m_verticalSpan).Offset(Bar("VScroll1").value());
    picture.move(picture.x(), -Twips::toPixels(picture, offset));
}

void frmExhibit::Form_Resize()
{
    const QWidget& area = Area();
    const double width = Twips::fromPixels(area, area.width());
    const double height = Twips::fromPixels(area, area.height());
    QWidget& frame = requiredObject(Control<QWidget>(QStringLiteral("fraCaseNav")));
    QWidget& tabs = requiredObject(Control<QWidget>(QStringLiteral("tabstripExhibit")));
    // The button frame's top sits 1440 twips above the bottom edge, and the frame and tab strip
    // are 645 twips narrower than the window. Any step whose result is not positive is skipped, so
    // a tiny window keeps the last sizes.
    if (height - 1440 > 0)
        frame.move(frame.x(), Twips::toPixels(frame, height - 1440));
    if (width - 645 > 0) {
        frame.resize(Twips::toPixels(frame, width - 645), frame.height());
        tabs.resize(Twips::toPixels(tabs, width - 645), tabs.height());
    }
    // For example, a window 6795 twips high with an 855-twip frame gives a tab strip 6795 − 840 −
    // 855 = 5100 twips high.
    const double tabHeight = height - 840 - Twips::fromPixels(frame, frame.height());
    if (tabHeight > 0)
        tabs.resize(tabs.width(), Twips::toPixels(tabs, tabHeight));
    SetupPicPortals();
}

void frmExhibit::btnCaseStudy_Click()
{
    // The program may leave ShowCaseStudy unset; the button then does nothing.
    if (ShowCaseStudy)
        ShowCaseStudy();
}

void frmExhibit::btnQuestion_Click()
{
    ActivateQuestionWindow();
}

} // namespace app
