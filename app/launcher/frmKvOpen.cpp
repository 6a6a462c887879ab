/*
 * Builds and runs the test launcher window, which lists the installed tests in a three-root tree
 * and starts the one the user picks. Display and Prepare both go through Fill, which does four
 * things in order: it reloads the window, writes the header, rebuilds the tree through ListTests
 * and AddTestNode, and then prunes it with CleanUpTree. Practice tests that belong to a paired
 * listing share one tree entry. m_pairCodes records the codes already given that entry while a
 * fill runs. Start reads the selected node's key and parent, then passes a file to the main window
 * or a paired code to the paired-test chooser, and unloads.
 */
#include "frmKvOpen.h"

#include "ClickableImage.h"
#include "FormPanel.h"
#include "LauncherWindow.h"
#include "PairedListing.h"
#include "TestFileKind.h"
#include "TestListTree.h"

#include "shell/RunningProgram.h"
#include "shell/VersionInfo.h"

#include "engine/common/Trap.h"
#include "engine/content/CFileAccess.h"
#include "engine/session/CTest.h"

#include "Controls.h"
#include "FocusMark.h"
#include "ReadOnlyText.h"
#include "MessageBox.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>
#include <utility>

namespace app {
namespace {

const QString kClass = QStringLiteral("frmKvOpen");
const QString kCrLf = QStringLiteral("\r\n");
const QString kLessonReviewRoot = QStringLiteral("LessonReview");
const QString kPracticeRoot = QStringLiteral("Registered");
const QString kDemoRoot = QStringLiteral("Demo");
// Separates the vendor code from the file name in the key of a paired practice entry; Start splits
// the key on it.
const QString kShowDecision = QStringLiteral("[showdecision]");

// The settings of the welcome box: a greeting that names the product and a paragraph on the two
// kinds of tests on offer.
const QString kWelcomeSentence =
    QStringLiteral("Welcome to %1, the practice tests that prepare you for your certification "
                   "exam.")
        .arg(VersionInfo::ProductName);
const QString kWelcomeParagraph = QStringLiteral(
    "Two kinds of tests are on offer. The lesson reviews go with the lessons of the companion "
    "course book: take one after each lesson to check what you have learned. The practice test "
    "imitates the real exam: configure it to study the objectives you choose, or sit it under the "
    "timer just as you will on the day of your exam.");

// A root keeps its children sorted by their text, letter case aside.
void addChild(QTreeWidgetItem& parent, const QString& key, const QString& text)
{
    // Passing CaseInsensitive means "(abc) x" and "(ABC) y" sort by text as if both were upper
    // case.
    AddTestTreeChild(parent, key, text, Qt::CaseInsensitive);
}

} // namespace

frmKvOpen::frmKvOpen(RunningProgram& program) : m_program(program) {}

frmKvOpen::~frmKvOpen() = default;

QString frmKvOpen::HeaderText()
{
    // Paragraphs are separated by a blank line, that is, two CR LF pairs; Fill turns each CR LF
    // into "\n" before showing the text.
    return kWelcomeSentence + kCrLf + kCrLf + kWelcomeParagraph + kCrLf + kCrLf +
           QStringLiteral("Select a test and then click Start Test.");
}

std::unique_ptr<QWidget> frmKvOpen::CreateWidgets()
{
    auto panel = std::make_unique<FormPanel>();
    panel->setObjectName(QStringLiteral("vsElastic1"));
    panel->setAutoFillBackground(true);
    panel->setPalette(QPalette(Qt::white));
    // The design size is 9270 by 8295 twips; the control places below use the same twips units.
    panel->resize(Twips::toPixels(*panel, 9270), Twips::toPixels(*panel, 8295));
    panel->Resized = [this] { Form_Resize(); };

    auto* logo =
        makeControl<ClickableImage>(*panel, QStringLiteral("imgPrivateLabel"), {0, 0, 9180, 1260});
    logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    logo->Clicked = [this] { imgPrivateLabel_Click(); };

    auto* welcome =
        makeControl<QLabel>(*panel, QStringLiteral("lblWelcomeText"), {960, 1560, 2535, 375});
    welcome->setText(QStringLiteral("Welcome"));
    QFont heading(QStringLiteral("Verdana"));
    heading.setPointSize(18);
    welcome->setFont(heading);

    auto* rule = makeControl<QFrame>(*panel, QStringLiteral("Line1"),
                                     {1800, 2160, Twips::perPixel(*panel), 7680 - 2160});
    rule->setStyleSheet(QStringLiteral("background-color: black;"));

    auto* header =
        makeControl<QTextEdit>(*panel, QStringLiteral("rtxtHeader"), {2040, 2160, 7095, 1695});
    makeReadOnlyText(*header);
    header->setFrameShape(QFrame::NoFrame);

    auto* tree =
        makeControl<QTreeWidget>(*panel, QStringLiteral("treTestList"), {2040, 3960, 6735, 3255});
    tree->setHeaderHidden(true);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    // Until a test is chosen no row is current, and the tree draws no focus of its own.
    new FocusMark(*tree);
    // Clearing the selection sends a null node, which NodeClick ignores, so the Start Test button
    // keeps its state.
    QObject::connect(tree, &QTreeWidget::itemSelectionChanged, [this, tree] {
        const QList<QTreeWidgetItem*> selected = tree->selectedItems();
        treTestList_NodeClick(selected.isEmpty() ? nullptr : selected.first());
    });
    QObject::connect(tree, &QTreeWidget::itemDoubleClicked, [this] { treTestList_DblClick(); });
    // Return on the chosen test starts it, as a double-click does.
    panel->KeyPressed = [this, tree](QKeyEvent& event) {
        // Returning false lets any other key, or Return outside the tree, reach the panel's normal
        // handling.
        if (!tree->hasFocus() || (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter))
            return false;
        treTestList_DblClick();
        return true;
    };

    // All four buttons share left 360 and size 1215 by 375 twips; the tops passed below step 600
    // twips apart.
    const auto button = [&](const char* name, const QString& caption, double top,
                            void (frmKvOpen::*handler)()) {
        auto* b = makeControl<QPushButton>(*panel, QString::fromLatin1(name), {360, top, 1215, 375},
                                           caption);
        QObject::connect(b, &QPushButton::clicked, [this, handler] { (this->*handler)(); });
        return b;
    };
    // Start Test stays disabled until a test row, rather than a root, is selected.
    button("btnOK", QStringLiteral("Sta&rt Test"), 3840, &frmKvOpen::btnOK_Click)
        ->setEnabled(false);
    button("btnTestHistory", QStringLiteral("Test Histor&y"), 4440,
           &frmKvOpen::btnTestHistory_Click);
    button("btnLogoff", QStringLiteral("E&xit"), 5040, &frmKvOpen::btnLogoff_Click);
    button("btnHelp", QStringLiteral("H&elp"), 5640, &frmKvOpen::btnHelp_Click)->hide();

    return m_program.Main().CreateChildWindow(kClass, std::move(panel));
}

void frmKvOpen::Form_Load()
{
    runHandler(m_err, kClass, QStringLiteral("Form_Load"), [&] {
        ShowBrandedLauncherWindow(m_program, *Window(),
                                  *Control<QLabel>(QStringLiteral("imgPrivateLabel")));
    });
}

void frmKvOpen::Form_Unload()
{
    // Clearing these makes the next Display fill the window again instead of only showing a
    // prepared one.
    m_pairCodes.reset();
    m_prepared = false;
}

void frmKvOpen::Form_Resize()
{
    auto* panel = Control<QWidget>(QStringLiteral("vsElastic1"));
    auto* logo = Control<QLabel>(QStringLiteral("imgPrivateLabel"));
    auto* tree = Control<QWidget>(QStringLiteral("treTestList"));
    if (!panel || !logo || !tree)
        return;
    const QWidget& p = *panel;
    // The tree keeps its left and top and takes the rest of the panel, less a 900-twip right
    // margin and a 1300-twip bottom margin. At the design size, 9270 − 2040 − 900 = 6330 twips
    // wide and 8295 − 3960 − 1300 = 3035 twips high. A result of zero or less leaves that side
    // unchanged.
    StretchLauncherLogo(m_program, *panel, *logo);

    const double treeLeft = Twips::fromPixels(p, tree->x());
    const double treeTop = Twips::fromPixels(p, tree->y());
    const double width = Twips::fromPixels(p, panel->width()) - treeLeft - 900;
    const double height = Twips::fromPixels(p, panel->height()) - treeTop - 1300;
    if (width > 0)
        tree->resize(Twips::toPixels(p, width), tree->height());
    if (height > 0)
        tree->resize(tree->width(), Twips::toPixels(p, height));
    auto* header = Control<QWidget>(QStringLiteral("rtxtHeader"));
    // The header text box always matches the tree's width, so both share a right edge.
    header->resize(tree->width(), header->height());
    auto* rule = Control<QWidget>(QStringLiteral("Line1"));
    // The rule reaches 300 twips past the tree's bottom; it only ever grows here, never shrinks.
    const int bottom = tree->y() + tree->height() + Twips::toPixels(p, 300);
    if (bottom > rule->y())
        rule->resize(rule->width(), bottom - rule->y());
}

void frmKvOpen::Display()
{
    Displaying([this] {
        // The flag is cleared as it is read, so only the first Display after Prepare skips the
        // fill; later calls fill again.
        if (std::exchange(m_prepared, false)) {
            // Qt names a maximised child in the main window's caption as they are shown, after
            // the filling set the caption: it is set again once the launcher stands, as a filling
            // under the shown main window leaves it.
            Window()->show();
            m_program.Main().SetCaption();
        } else {
            Fill();
        }
        // Runs in both branches, so a prepared window still gets its list shown and the unlisted
        // files reported.
        ShowTestList(m_program, *this, m_notListed);
    });
}

void frmKvOpen::Prepare()
{
    Displaying([this] {
        // Out of sight when the main window around it is shown, filled or not: Display shows it.
        const auto hidden = qScopeGuard([this] {
            if (QWidget* window = Window())
                window->hide();
        });
        Fill();
        // Set only after Fill succeeds; a failed Prepare makes the next Display fill again.
        m_prepared = true;
    });
}

void frmKvOpen::Displaying(const std::function<void()>& poPart)
{
    try {
        poPart();
    } catch (...) {
        const AppError caught = AppError::current();
        ForgetTestList(m_program);
        // Application errors are passed on as they are; any other failure is raised under this
        // class and the name Display.
        if (m_err.IsApplicationError(caught))
            m_err.ReRaiseErr(caught);
        m_err.RaiseError(caught, kClass, QStringLiteral("Display"));
    }
}

void frmKvOpen::Fill()
{
    // A category left behind by an earlier lesson-review start is cleared before the list is
    // rebuilt.
    m_program.TestCategory = 0;
    // A new set is created each time, so pair codes recorded by the previous fill don't suppress
    // entries in this one.
    m_pairCodes = std::make_unique<KeyedList<QString>>();
    Load();

    auto* header = Control<QTextEdit>(QStringLiteral("rtxtHeader"));
    // With line breaks as single "\n" characters, the offset that indexOf finds below lines up
    // with positions in the document.
    header->setPlainText(HeaderText().replace(kCrLf, QStringLiteral("\n")));
    const int startTest = int(header->toPlainText().indexOf(QStringLiteral("Start Test")));
    if (startTest >= 0) {
        QTextCursor bold(header->document());
        bold.setPosition(startTest);
        // 10 is the length of "Start Test"; only its first occurrence, in the last sentence, is
        // made bold.
        bold.setPosition(startTest + 10, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setFontWeight(QFont::Bold);
        bold.mergeCharFormat(format);
    }
    // Moving the cursor to the start leaves the header scrolled to its top after the text is
    // written.
    header->moveCursor(QTextCursor::Start);

    Control<QPushButton>(QStringLiteral("btnOK"))->setEnabled(false);
    m_program.Main().SetCaption();
    InitTree();
    // ListTests calls back once for each installed test and returns what it could not list, which
    // Display then passes to ShowTestList.
    m_notListed =
        ListTests(m_program.TestListCache,
                  [this](const QString& fileName, const QString& vendorCode, const QString& name) {
                      AddTestNode(fileName, vendorCode, name);
                  });
    // Runs after every test has been added, so it sees the complete tree.
    CleanUpTree();
}

void frmKvOpen::InitTree()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("InitTree"), [&] {
        InitTestTree(*Control<QTreeWidget>(QStringLiteral("treTestList")),
                     {{kLessonReviewRoot, QStringLiteral("Lesson Reviews")},
                      {kPracticeRoot, QStringLiteral("Practice Tests")},
                      {kDemoRoot, QStringLiteral("Demo Tests")}});
    });
}

void frmKvOpen::CleanUpTree()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("CleanUpTree"), [&] {
        CleanUpTestTree(*Control<QTreeWidget>(QStringLiteral("treTestList")), kPracticeRoot,
                        kDemoRoot);
    });
}

void frmKvOpen::AddTestNode(const QString& psFileName, const QString& psVendorCode,
                            const QString& psTestName)
{
    auto* tree = Control<QTreeWidget>(QStringLiteral("treTestList"));
    const auto entry = [](const QString& code, const QString& name) {
        return u'(' + code + QStringLiteral(") ") + name;
    };
    // A file of any other kind matches no case and adds no node.
    switch (KindOfTestFile(psFileName)) {
    case TestFileKind::LessonReview:
        addChild(*RootNode(*tree, kLessonReviewRoot), psFileName,
                 entry(WithoutReviewPrefix(psVendorCode), psTestName));
        return;
    case TestFileKind::Demo:
        addChild(*RootNode(*tree, kDemoRoot), psFileName, entry(psVendorCode, psTestName));
        return;
    case TestFileKind::Practice: {
        QString title;
        // A false result means a plain practice entry keyed by the file name. A true result with
        // an empty title means the listing's entry already exists, so this version is skipped.
        if (!ShowAsModifiedListing(psVendorCode, title))
            addChild(*RootNode(*tree, kPracticeRoot), psFileName, entry(psVendorCode, psTestName));
        else if (!title.isEmpty())
            addChild(*RootNode(*tree, kPracticeRoot), psVendorCode + kShowDecision + psFileName,
                     title);
        return;
    }
    }
}

bool frmKvOpen::ShowAsModifiedListing(const QString& psCode, QString& psTitle)
{
    try {
        // One of the pair's codes is already recorded, so the pair has its entry; the caller adds
        // nothing for this file.
        if (m_pairCodes->Exists(psCode)) {
            psTitle.clear();
            return true;
        }
        const PairedListingRow* row = PairedListing::Find(psCode);
        if (!row)
            return false;
        // The entry shows the listing's own code and title rather than the file's, and both codes
        // are recorded so the partner file is suppressed.
        psTitle = u'(' + row->shownCode + QStringLiteral(") ") + row->title;
        m_pairCodes->Add(row->firstCode, row->firstCode);
        m_pairCodes->Add(row->secondCode, row->secondCode);
        return true;
    } catch (...) {
        showHandlerError(m_err, kClass, QStringLiteral("ShowAsModifiedListing"));
        // After a failure the file is listed as a plain entry.
        return false;
    }
}

void frmKvOpen::btnOK_Click()
{
    runHandler(m_err, kClass, QStringLiteral("btnOK_Click"), [&] { Start(); });
}

void frmKvOpen::Start()
{
    auto* tree = Control<QTreeWidget>(QStringLiteral("treTestList"));
    const QList<QTreeWidgetItem*> selected = tree->selectedItems();
    if (selected.isEmpty()) {
        Service<MessageBox>::get().Show(QStringLiteral("A Test must be selected."), 0,
                                        VersionInfo::ProductName);
        return;
    }
    const QTreeWidgetItem& node = *selected.first();
    // A root node has no parent and has no test to start.
    if (!node.parent())
        return;
    const QString key = NodeKey(node);
    const QString parentKey = NodeKey(*node.parent());
    if (parentKey == kDemoRoot) {
        // A lesson review whose start failed may have left its category behind.
        m_program.TestCategory = 0;
        // Demo tests are the only ones retrieved with true.
        m_program.Main().RetrieveTest(TestsFolder() + key, true);
    } else {
        // Category 2 marks a lesson review; a practice test runs with 0.
        m_program.TestCategory = parentKey == kLessonReviewRoot ? 2 : 0;
        const qsizetype decision = key.indexOf(kShowDecision);
        if (decision >= 0)
            m_program.DisplayPairedTestChooser(key.left(decision));
        else
            m_program.Main().RetrieveTest(TestsFolder() + key, false);
    }
    // Clears the pair codes before unloading, as btnLogoff_Click also does.
    m_pairCodes.reset();
    Unload();
}

void frmKvOpen::treTestList_NodeClick(QTreeWidgetItem* poNode)
{
    runHandler(m_err, kClass, QStringLiteral("treTestList_Click"), [&] {
        if (!poNode)
            return;
        // Only a child row has a test to start, so selecting a root disables the button again.
        Control<QPushButton>(QStringLiteral("btnOK"))->setEnabled(poNode->parent() != nullptr);
    });
}

void frmKvOpen::treTestList_DblClick()
{
    runHandler(m_err, kClass, QStringLiteral("treTestList_DblClick"), [&] {
        const QList<QTreeWidgetItem*> selected =
            Control<QTreeWidget>(QStringLiteral("treTestList"))->selectedItems();
        // Double-clicking a root starts nothing, so the tree's own expand and collapse handling
        // still applies there.
        if (!selected.isEmpty() && selected.first()->parent())
            btnOK_Click();
    });
}

void frmKvOpen::btnTestHistory_Click()
{
    runHandler(m_err, kClass, QStringLiteral("btnTestHistory_Click"), [&] {
        m_program.TestHistoryDisplay();
        // The button's state is refreshed from TestHistoryExists after the history has been
        // displayed.
        if (auto* button = Control<QPushButton>(QStringLiteral("btnTestHistory")))
            button->setEnabled(m_program.TestHistoryExists);
    });
}

void frmKvOpen::btnLogoff_Click()
{
    // Unlike the other handlers, this one does not run inside runHandler.
    m_pairCodes.reset();
    m_program.Main().TestLogoff();
}

void frmKvOpen::btnHelp_Click()
{
    runHandler(m_err, kClass, QStringLiteral("btnHelp_Click"),
               [&] { m_program.Main().MenuShowHelp(1); });
}

void frmKvOpen::imgPrivateLabel_Click()
{
    runHandler(m_err, kClass, QStringLiteral("imgPrivateLabel_Click"),
               [&] { m_program.Main().HelpAbout(); });
}

} // namespace app
