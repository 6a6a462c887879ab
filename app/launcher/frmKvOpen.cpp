#include "frmKvOpen.h"

#include "ClickableImage.h"
#include "FormPanel.h"
#include "LauncherWindow.h"
#include "PairedListing.h"
#include "TestFileKind.h"
#include "TestFolder.h"
#include "TestHeaderRead.h"
#include "frmKvOpenDecision.h"

#include "shell/Program.h"
#include "shell/VersionInfo.h"

#include "engine/common/Trap.h"
#include "engine/content/CFileAccess.h"
#include "engine/session/CTest.h"

#include "Controls.h"
#include "MessageBox.h"
#include "ProgramFolder.h"

#include <QPushButton>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>

namespace app {
namespace {

const QString kClass = QStringLiteral("frmKvOpen");
const QString kCrLf = QStringLiteral("\r\n");
const QString kLessonReviewRoot = QStringLiteral("LessonReview");
const QString kPracticeRoot = QStringLiteral("Registered");
const QString kDemoRoot = QStringLiteral("Demo");
const QString kShowDecision = QStringLiteral("[showdecision]");
constexpr int kKeyRole = Qt::UserRole;
// Columns of TestListCache.
constexpr int kCacheFileName = 1;
constexpr int kCacheVendorCode = 2;
constexpr int kCacheTestName = 3;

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

QString testsFolder()
{
    return Service<ProgramFolder>::get().path() + QStringLiteral("/Tests/");
}

QString keyOf(const QTreeWidgetItem& node)
{
    return node.data(0, kKeyRole).toString();
}

QTreeWidgetItem* rootNode(QTreeWidget& tree, const QString& key)
{
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        if (keyOf(*tree.topLevelItem(i)) == key)
            return tree.topLevelItem(i);
    return nullptr;
}

// A root keeps its children sorted by their text.
void addChild(QTreeWidgetItem& parent, const QString& key, const QString& text)
{
    int at = 0;
    while (at < parent.childCount() &&
           parent.child(at)->text(0).compare(text, Qt::CaseInsensitive) <= 0)
        ++at;
    auto* node = new QTreeWidgetItem({text});
    node->setData(0, kKeyRole, key);
    parent.insertChild(at, node);
}

} // namespace

frmKvOpen::frmKvOpen(Program& program) : m_program(program) {}

frmKvOpen::~frmKvOpen() = default;

QString frmKvOpen::HeaderText()
{
    return kWelcomeSentence + kCrLf + kCrLf + kWelcomeParagraph + kCrLf + kCrLf +
           QStringLiteral("Select a test and then click Start Test.");
}

std::unique_ptr<QWidget> frmKvOpen::CreateWidgets()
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
    header->setReadOnly(true);
    header->setFrameShape(QFrame::NoFrame);

    auto* tree =
        makeControl<QTreeWidget>(*panel, QStringLiteral("treTestList"), {2040, 3960, 6735, 3255});
    tree->setHeaderHidden(true);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(tree, &QTreeWidget::itemSelectionChanged, [this, tree] {
        const QList<QTreeWidgetItem*> selected = tree->selectedItems();
        treTestList_NodeClick(selected.isEmpty() ? nullptr : selected.first());
    });
    QObject::connect(tree, &QTreeWidget::itemDoubleClicked, [this] { treTestList_DblClick(); });

    const auto button = [&](const char* name, const QString& caption, double top,
                            void (frmKvOpen::*handler)()) {
        auto* b = makeControl<QPushButton>(*panel, QString::fromLatin1(name), {360, top, 1215, 375},
                                           caption);
        QObject::connect(b, &QPushButton::clicked, [this, handler] { (this->*handler)(); });
        return b;
    };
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
    try {
        ShowBrandedLauncherWindow(m_program, *Window(),
                                  *Control<QLabel>(QStringLiteral("imgPrivateLabel")));
    } catch (...) {
        ShowHandlerError(QStringLiteral("Form_Load"));
    }
}

void frmKvOpen::Form_Unload()
{
    m_pairCodes.reset();
}

void frmKvOpen::Form_Resize()
{
    auto* panel = Control<QWidget>(QStringLiteral("vsElastic1"));
    auto* logo = Control<QLabel>(QStringLiteral("imgPrivateLabel"));
    auto* tree = Control<QWidget>(QStringLiteral("treTestList"));
    if (!panel || !logo || !tree)
        return;
    const QWidget& p = *panel;
    logo->resize(panel->width(), logo->height());
    if (const CPrivateLabel* label = m_program.PrivateLabel.get())
        logo->setPixmap(label->LargeLogo());

    const double treeLeft = Twips::fromPixels(p, tree->x());
    const double treeTop = Twips::fromPixels(p, tree->y());
    const double width = Twips::fromPixels(p, panel->width()) - treeLeft - 900;
    const double height = Twips::fromPixels(p, panel->height()) - treeTop - 1300;
    if (width > 0)
        tree->resize(Twips::toPixels(p, width), tree->height());
    if (height > 0)
        tree->resize(tree->width(), Twips::toPixels(p, height));
    auto* header = Control<QWidget>(QStringLiteral("rtxtHeader"));
    header->resize(tree->width(), header->height());
    auto* rule = Control<QWidget>(QStringLiteral("Line1"));
    const int bottom = tree->y() + tree->height() + Twips::toPixels(p, 300);
    if (bottom > rule->y())
        rule->resize(rule->width(), bottom - rule->y());
}

void frmKvOpen::Display()
{
    try {
        m_program.TestCategory = 0;
        m_pairCodes = std::make_unique<KeyedList<QString>>();
        Load();

        auto* header = Control<QTextEdit>(QStringLiteral("rtxtHeader"));
        header->setPlainText(HeaderText().replace(kCrLf, QStringLiteral("\n")));
        const int startTest = int(header->toPlainText().indexOf(QStringLiteral("Start Test")));
        if (startTest >= 0) {
            QTextCursor bold(header->document());
            bold.setPosition(startTest);
            bold.setPosition(startTest + 10, QTextCursor::KeepAnchor);
            QTextCharFormat format;
            format.setFontWeight(QFont::Bold);
            bold.mergeCharFormat(format);
        }
        header->moveCursor(QTextCursor::Start);

        Control<QPushButton>(QStringLiteral("btnOK"))->setEnabled(false);
        m_program.Main().SetCaption();
        InitTree();
        QStringList unreadable;
        if (m_program.TestListCache.upperBound(2) < 1)
            unreadable = ScanTestsFolder();
        else
            RebuildFromCache();
        CleanUpTree();
        m_program.Main().MenuEnable(QStringLiteral("TESTLAUNCH"));
        m_program.Busy().UnDisplay();
        Show();
        if (!unreadable.isEmpty())
            Service<MessageBox>::get().Show(UnreadableTestsMessage(unreadable), 48,
                                            QStringLiteral("Tests not listed"));
    } catch (...) {
        const AppError caught = AppError::current();
        // The next opening reads the folder again.
        m_program.TestListCache = TableArray(kCacheTestName, 0);
        try {
            m_program.Busy().UnDisplay();
        } catch (...) {
            // The failure that ended the display is the one to report.
        }
        if (m_err.IsApplicationError(caught))
            m_err.ReRaiseErr(caught);
        m_err.RaiseError(caught, kClass, QStringLiteral("Display"));
    }
}

void frmKvOpen::InitTree()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("InitTree"), [&] {
        auto* tree = Control<QTreeWidget>(QStringLiteral("treTestList"));
        tree->clear();
        const std::pair<QString, QString> roots[] = {
            {kLessonReviewRoot, QStringLiteral("Lesson Reviews")},
            {kPracticeRoot, QStringLiteral("Practice Tests")},
            {kDemoRoot, QStringLiteral("Demo Tests")},
        };
        for (const auto& [key, text] : roots) {
            auto* root = new QTreeWidgetItem(tree, {text});
            root->setData(0, kKeyRole, key);
            root->setExpanded(true);
        }
    });
}

void frmKvOpen::CleanUpTree()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("CleanUpTree"), [&] {
        auto* tree = Control<QTreeWidget>(QStringLiteral("treTestList"));
        QTreeWidgetItem* practice = rootNode(*tree, kPracticeRoot);
        QTreeWidgetItem* demo = rootNode(*tree, kDemoRoot);
        if (practice->childCount() >= 1) {
            demo->setExpanded(false);
        } else {
            demo->setExpanded(true);
            delete practice;
        }
        if (demo->childCount() == 0)
            delete demo;
        tree->clearSelection();
        tree->setCurrentItem(nullptr);
    });
}

// One test object per file, for its header alone. A file that cannot be read is named to the
// candidate once the others are listed; it has no row, so it does not reach the chooser or the
// product-update request.
QStringList frmKvOpen::ScanTestsFolder()
{
    QStringList unreadable;
    TableArray& cache = m_program.TestListCache;
    cache = TableArray(kCacheTestName, 0);
    const QString folder = testsFolder();
    for (const QString& fileName : TestContentFiles(folder)) {
        const TestHeader header = ReadTestHeader(folder, fileName);
        if (!header.error.isEmpty()) {
            unreadable << fileName + QStringLiteral(": ") + header.error;
            continue;
        }
        const QString& vendorCode = header.vendorCode;
        const QString& testName = header.testName;
        AddTestNode(fileName, vendorCode, testName);
        const int row = cache.upperBound(2) + 1;
        cache.resizeRows(row);
        cache(kCacheFileName, row) = fileName;
        cache(kCacheVendorCode, row) = vendorCode;
        cache(kCacheTestName, row) = testName;
    }
    return unreadable;
}

void frmKvOpen::RebuildFromCache()
{
    const TableArray& cache = m_program.TestListCache;
    for (int row = 1; row <= cache.upperBound(2); ++row)
        AddTestNode(cache(kCacheFileName, row).toString(), cache(kCacheVendorCode, row).toString(),
                    cache(kCacheTestName, row).toString());
}

void frmKvOpen::AddTestNode(const QString& psFileName, const QString& psVendorCode,
                            const QString& psTestName)
{
    auto* tree = Control<QTreeWidget>(QStringLiteral("treTestList"));
    const auto entry = [](const QString& code, const QString& name) {
        return u'(' + code + QStringLiteral(") ") + name;
    };
    switch (KindOfTestFile(psFileName)) {
    case TestFileKind::LessonReview:
        addChild(*rootNode(*tree, kLessonReviewRoot), psFileName,
                 entry(WithoutReviewPrefix(psVendorCode), psTestName));
        return;
    case TestFileKind::Demo:
        addChild(*rootNode(*tree, kDemoRoot), psFileName, entry(psVendorCode, psTestName));
        return;
    case TestFileKind::Practice: {
        QString title;
        if (!ShowAsModifiedListing(psVendorCode, title))
            addChild(*rootNode(*tree, kPracticeRoot), psFileName, entry(psVendorCode, psTestName));
        else if (!title.isEmpty())
            addChild(*rootNode(*tree, kPracticeRoot), psVendorCode + kShowDecision + psFileName,
                     title);
        return;
    }
    }
}

bool frmKvOpen::ShowAsModifiedListing(const QString& psCode, QString& psTitle)
{
    try {
        if (m_pairCodes->Exists(psCode)) {
            psTitle.clear();
            return true;
        }
        const PairedListingRow* row = PairedListing::Find(psCode);
        if (!row)
            return false;
        psTitle = u'(' + row->shownCode + QStringLiteral(") ") + row->title;
        m_pairCodes->Add(row->firstCode, row->firstCode);
        m_pairCodes->Add(row->secondCode, row->secondCode);
        return true;
    } catch (...) {
        ShowHandlerError(QStringLiteral("ShowAsModifiedListing"));
        return false;
    }
}

void frmKvOpen::btnOK_Click()
{
    try {
        Start();
    } catch (...) {
        ShowHandlerError(QStringLiteral("btnOK_Click"));
    }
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
    if (!node.parent())
        return;
    const QString key = keyOf(node);
    const QString parentKey = keyOf(*node.parent());
    if (parentKey == kDemoRoot) {
        // A lesson review whose start failed may have left its category behind.
        m_program.TestCategory = 0;
        m_program.Main().RetrieveTest(testsFolder() + key, true);
    } else {
        m_program.TestCategory = parentKey == kLessonReviewRoot ? 2 : 0;
        const qsizetype decision = key.indexOf(kShowDecision);
        if (decision >= 0)
            m_program.KvOpenDecision().Display(key.left(decision));
        else
            m_program.Main().RetrieveTest(testsFolder() + key, false);
    }
    m_pairCodes.reset();
    Unload();
}

void frmKvOpen::treTestList_NodeClick(QTreeWidgetItem* poNode)
{
    try {
        if (!poNode)
            return;
        Control<QPushButton>(QStringLiteral("btnOK"))->setEnabled(poNode->parent() != nullptr);
    } catch (...) {
        ShowHandlerError(QStringLiteral("treTestList_Click"));
    }
}

void frmKvOpen::treTestList_DblClick()
{
    try {
        const QList<QTreeWidgetItem*> selected =
            Control<QTreeWidget>(QStringLiteral("treTestList"))->selectedItems();
        if (!selected.isEmpty() && selected.first()->parent())
            btnOK_Click();
    } catch (...) {
        ShowHandlerError(QStringLiteral("treTestList_DblClick"));
    }
}

void frmKvOpen::btnTestHistory_Click()
{
    try {
        // The test-history window arrives with the score report; until then the button does
        // nothing, rather than greying out after a search that never ran.
        if (!m_program.Hooks.TestHistoryDisplay)
            return;
        m_program.Hooks.TestHistoryDisplay();
        if (auto* button = Control<QPushButton>(QStringLiteral("btnTestHistory")))
            button->setEnabled(m_program.TestHistoryExists);
    } catch (...) {
        ShowHandlerError(QStringLiteral("btnTestHistory_Click"));
    }
}

void frmKvOpen::btnLogoff_Click()
{
    m_pairCodes.reset();
    m_program.Main().TestLogoff();
}

void frmKvOpen::btnHelp_Click()
{
    try {
        m_program.Main().MenuShowHelp(1);
    } catch (...) {
        ShowHandlerError(QStringLiteral("btnHelp_Click"));
    }
}

void frmKvOpen::imgPrivateLabel_Click()
{
    try {
        m_program.Main().HelpAbout();
    } catch (...) {
        ShowHandlerError(QStringLiteral("imgPrivateLabel_Click"));
    }
}

void frmKvOpen::ShowHandlerError(const QString& psProcedure)
{
    m_err.DisplayHandlerError(kClass, psProcedure);
}

} // namespace app
