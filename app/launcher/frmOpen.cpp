/*
 * Builds and runs the older test launcher window. It has a white panel with a logo, a tree of
 * installed tests under a registered group and a demo group, and a column of buttons. Display
 * fills the tree through ListTests from the program's TestListCache and sorts each test into a
 * group by its file name. Selecting a test node enables Start Test. Pressing it, double-clicking a
 * test or pressing Enter asks the main window to retrieve the chosen test, and then this form
 * unloads. Each handler runs inside runHandler, so its errors go to the shared CError under this
 * class's name.
 */
#include "frmOpen.h"

#include "ClickableImage.h"
#include "FormPanel.h"
#include "LauncherWindow.h"
#include "TestListTree.h"

#include "shell/RunningProgram.h"

#include "engine/common/Trap.h"

#include "Controls.h"
#include "MessageBox.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>

namespace app {
namespace {

// Class name given with every error report and passed as the child window's class when the window
// is created.
const QString kClass = QStringLiteral("frmOpen");
// Keys of the two group nodes; isGroup compares a node key against them so that a group row can
// never start a test.
const QString kRegisteredRoot = QStringLiteral("Registered");
const QString kDemoRoot = QStringLiteral("Demo");
bool isGroup(const QString& key)
{
    return key == kRegisteredRoot || key == kDemoRoot;
}

} // namespace

// Rectangles are given in twips and turned into pixels against the panel. The finished panel is
// passed to the main window's CreateChildWindow, whose result becomes this form's widget.
std::unique_ptr<QWidget> frmOpen::CreateWidgets()
{
    auto panel = std::make_unique<FormPanel>();
    panel->setObjectName(QStringLiteral("vsElastic1"));
    panel->setAutoFillBackground(true);
    panel->setPalette(QPalette(Qt::white));
    panel->resize(Twips::toPixels(*panel, 9270), Twips::toPixels(*panel, 6825));

    auto* logo = makeControl<ClickableImage>(*panel, QStringLiteral("imgPrivateLabel"),
                                             {1665, 135, 7020, 1260});
    logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    logo->Clicked = [this] { imgPrivateLabel_Click(); };
    auto* label = makeControl<QLabel>(*panel, QStringLiteral("Label1"), {1680, 2160, 3375, 255});
    label->setText(QStringLiteral("Please select a test from the list below:"));
    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setStyleHint(QFont::SansSerif);
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    label->setFont(bold);
    label->adjustSize();

    auto* tree =
        makeControl<QTreeWidget>(*panel, QStringLiteral("treTestList"), {1560, 2520, 5535, 4095});
    tree->setHeaderHidden(true);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    // Any change of selection, by mouse or keys, runs the click handler, so Start Test's enabled
    // state tracks the current node.
    QObject::connect(tree, &QTreeWidget::itemSelectionChanged, [this] { treTestList_Click(); });
    QObject::connect(tree, &QTreeWidget::itemDoubleClicked, [this] { treTestList_DblClick(); });

    // Makes one button in the right-hand column at the given top and connects its clicked signal
    // to a member handler through a pointer-to-member.
    const auto button = [&](const char* name, const QString& caption, double top,
                            void (frmOpen::*handler)()) {
        auto* b = makeControl<QPushButton>(*panel, QString::fromLatin1(name),
                                           {7200, top, 1215, 375}, caption);
        QObject::connect(b, &QPushButton::clicked, [this, handler] { (this->*handler)(); });
        return b;
    };
    button("btnOK", QStringLiteral("&Start Test"), 2280, &frmOpen::btnOK_Click)->setDefault(true);
    button("btnHelp", QStringLiteral("H&elp"), 2865, &frmOpen::btnHelp_Click);
    button("btnTestHistory", QStringLiteral("Test Histor&y"), 3480, &frmOpen::btnTestHistory_Click);
    button("btnLogoff", QStringLiteral("&Logoff"), 4080, &frmOpen::btnLogoff_Click);
    // Enter in the tree starts the chosen test, as the default button of the window does.
    panel->KeyPressed = [this](QKeyEvent& event) {
        // Any other key returns false and is left unhandled by this callback.
        if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
            return false;
        btnOK_Click();
        return true;
    };
    auto window = m_program.Main().CreateChildWindow(kClass, std::move(panel));
    window->setWindowTitle(QStringLiteral("Test Launcher"));
    return window;
}

void frmOpen::Form_Load()
{
    // Passes the window and its logo label to ShowBrandedLauncherWindow once the form has loaded.
    runHandler(m_err, kClass, QStringLiteral("Form_Load"), [&] {
        ShowBrandedLauncherWindow(m_program, *Window(),
                                  *Control<QLabel>(QStringLiteral("imgPrivateLabel")));
    });
}

void frmOpen::Form_Unload() {}

void frmOpen::Display()
{
    try {
        // The busy message goes up first, and Load must run before any Control lookup can find the
        // tree or the button.
        m_program.Busy().Display(QStringLiteral("Loading Test List"), {});
        Load();
        // Start Test stays disabled until a test node is selected.
        Control<QPushButton>(QStringLiteral("btnOK"))->setEnabled(false);
        m_program.Main().SetCaption();
        InitTree();
        // ListTests calls AddTestNode once per test it lists and returns a text that is then
        // passed on to ShowTestList.
        const QString notListed =
            ListTests(m_program.TestListCache,
                      [this](const QString& fileName, const QString& vendorCode,
                             const QString& name) { AddTestNode(fileName, vendorCode, name); });
        CleanUpTree();
        ShowTestList(m_program, *this, notListed);
    } catch (...) {
        // Any failure drops the cached test list before the error goes on. Application errors are
        // re-raised unchanged; other errors are raised with this class and method name.
        const AppError caught = AppError::current();
        ForgetTestList(m_program);
        if (m_err.IsApplicationError(caught))
            m_err.ReRaiseErr(caught);
        m_err.RaiseError(caught, kClass, QStringLiteral("Display"));
    }
}

void frmOpen::InitTree()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("InitTree"), [&] {
        InitTestTree(*Control<QTreeWidget>(QStringLiteral("treTestList")),
                     {{kRegisteredRoot, QStringLiteral("Registered Tests")},
                      {kDemoRoot, QStringLiteral("Demo Tests")}});
    });
}

void frmOpen::AddTestNode(const QString& psFileName, const QString& psVendorCode,
                          const QString& psTestName)
{
    auto& tree = *Control<QTreeWidget>(QStringLiteral("treTestList"));
    // A file name starting with an underscore marks a demo test: "_net1" goes under Demo and
    // "net1" under Registered. The row shows "(vendor) name" and its key is the file name, matched
    // case-sensitively.
    AddTestTreeChild(*RootNode(tree, psFileName.startsWith(u'_') ? kDemoRoot : kRegisteredRoot),
                     psFileName,
                     QStringLiteral("(") + psVendorCode + QStringLiteral(") ") + psTestName,
                     Qt::CaseSensitive);
}

void frmOpen::CleanUpTree()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("CleanUpTree"), [&] {
        CleanUpTestTree(*Control<QTreeWidget>(QStringLiteral("treTestList")), kRegisteredRoot,
                        kDemoRoot);
    });
}

void frmOpen::treTestList_Click()
{
    runHandler(m_err, kClass, QStringLiteral("treTestList_Click"), [&] {
        auto& tree = *Control<QTreeWidget>(QStringLiteral("treTestList"));
        const QList<QTreeWidgetItem*> selected = tree.selectedItems();
        // An empty selection leaves the button in whatever state it already had.
        if (selected.isEmpty())
            return;
        // The button is enabled only for a test node and disabled for a group row.
        Control<QPushButton>(QStringLiteral("btnOK"))
            ->setEnabled(!isGroup(NodeKey(*selected.first())));
    });
}

void frmOpen::treTestList_DblClick()
{
    runHandler(m_err, kClass, QStringLiteral("treTestList_DblClick"), [&] {
        const QList<QTreeWidgetItem*> selected =
            Control<QTreeWidget>(QStringLiteral("treTestList"))->selectedItems();
        // A double click on a group row does nothing; on a test row it acts as Start Test.
        if (!selected.isEmpty() && !isGroup(NodeKey(*selected.first())))
            btnOK_Click();
    });
}

void frmOpen::btnOK_Click()
{
    runHandler(m_err, kClass, QStringLiteral("btnOK_Click"), [&] {
        const QList<QTreeWidgetItem*> selected =
            Control<QTreeWidget>(QStringLiteral("treTestList"))->selectedItems();
        // Reachable through Enter or the button when nothing is selected.
        if (selected.isEmpty()) {
            Service<MessageBox>::get().Show(QStringLiteral("A Test must be selected."), 0,
                                            QString());
            return;
        }
        const QTreeWidgetItem& node = *selected.first();
        const QString key = NodeKey(node);
        // An empty key or a group row is ignored without any message.
        if (key.isEmpty() || isGroup(key))
            return;
        // The test counts as a demo only when its parent is the Demo group. The path is the tests
        // folder followed by the file-name key.
        const bool demo = node.parent() && NodeKey(*node.parent()) == kDemoRoot;
        m_program.Main().RetrieveTest(TestsFolder() + key, demo);
        // The launcher unloads only after RetrieveTest has returned without throwing.
        Unload();
    });
}

void frmOpen::btnHelp_Click()
{
    runHandler(m_err, kClass, QStringLiteral("btnHelp_Click"),
               [&] { m_program.Main().MenuShowHelp(1); });
}

void frmOpen::btnTestHistory_Click()
{
    runHandler(m_err, kClass, QStringLiteral("btnTestHistory_Click"), [&] {
        m_program.TestHistoryDisplay();
    });
}

void frmOpen::btnLogoff_Click()
{
    runHandler(m_err, kClass, QStringLiteral("btnLogoff_Click"),
               [&] { m_program.Main().TestLogoff(); });
}

void frmOpen::imgPrivateLabel_Click()
{
    runHandler(m_err, kClass, QStringLiteral("imgPrivateLabel_Click"),
               [&] { m_program.Main().HelpAbout(); });
}

} // namespace app
