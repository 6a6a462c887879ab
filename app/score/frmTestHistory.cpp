/*
 * Lists the candidate's past test sessions in a tree by scanning the `*.zuv` files in the program
 * folder's Tests directory and adding each file's sessions for the current profile. Nodes fall
 * under three groups: lesson reviews, practice tests and demo tests. Each node keeps a key in
 * `kKeyRole`: the group key for a root, the file path for a test node, and `path|recordID` for a
 * session. The handlers tell the three node kinds apart only by these keys. `Display` builds fresh
 * roots, scans the files, prunes empty groups, and shows the window only when a node is left.
 * Double-click or Score Detail hands the chosen session to the main program, and Print History
 * writes the whole tree to the default printer.
 */
#include "frmTestHistory.h"

#include "shell/RunningProgram.h"

#include "engine/content/TextFormFault.h"
#include "engine/history/CDbAccess.h"
#include "engine/history/CTestRecord.h"
#include "engine/history/CTestRecords.h"
#include "engine/history/RecordFileTrouble.h"
#include "engine/history/ScoreRules.h"
#include "engine/session/CTest.h"

#include "LinePrinter.h"
#include "PrinterList.h"

#include "Controls.h"
#include "ErrorCodes.h"
#include "MessageBox.h"
#include "PathTrouble.h"
#include "ProgramFolder.h"
#include "Service.h"
#include "Trap.h"
#include "VbConvert.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPrinter>
#include <QPushButton>
#include <QTreeWidget>
#include <functional>
#include <optional>

namespace app {
namespace {

// The class name given to every error raised or passed on from this file.
const QString kClass = QStringLiteral("frmTestHistory");
const QString kLessonReview = QStringLiteral("LessonReview");
const QString kRegistered = QStringLiteral("Registered");
const QString kDemo = QStringLiteral("Demo");
// The item data role that holds each node's key.
constexpr int kKeyRole = Qt::UserRole;

// A null item gives an empty key, so a root's missing parent never matches a root key.
QString keyOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, kKeyRole).toString() : QString();
}

bool isRootKey(const QString& key)
{
    return key == kLessonReview || key == kRegistered || key == kDemo;
}

// A session's node text: its score and outcome as its row holds them, or, for a row that never
// took the session's end, as the session's report saved them.
QString recordText(const CTestRecord& record, const std::optional<ScoreHistoryRecord>& saved)
{
    // Outside adaptive mode the row's score is held in tenths of a percent: 875 shows as "87.5"
    // and 870 as "87". A score saved with the session's report takes precedence over both.
    const int score = record.Score();
    // In the candidate's digits, the adaptive score (already a percent) as well.
    const QString scoreText =
        saved ? QLocale::system().toString(saved->percentage)
        : record.TestMode() == tstAdaptive
            ? QLocale::system().toString(score)
            : QLocale::system().toString(score / 10.0, 'f', score % 10 == 0 ? 0 : 1);
    const bool passed = saved ? saved->passed : record.Passed();
    // The parts are joined by "--", and two callers depend on that order: the double-click handler
    // takes everything before the first "--" as the start time, and printing splits the text on
    // "--" into columns.
    return record.StartTime() + QStringLiteral("--") + scoreText + QStringLiteral("%--") +
           (passed ? QStringLiteral("PASS--") : QStringLiteral("FAIL--")) +
           ScoreRules::TestModeName(record.TestMode());
}

} // namespace

// Geometry is given in twips and turned into pixels. Later code finds each control again by its
// object name, so those names must not change.
std::unique_ptr<QWidget> frmTestHistory::CreateWidgets()
{
    auto window = std::make_unique<QWidget>(m_program.MainWindow(), Qt::Dialog);
    window->setObjectName(QStringLiteral("frmTestHistory"));
    window->setWindowTitle(QStringLiteral("Test History"));
    window->setFixedSize(Twips::toPixels(*window, 9135), Twips::toPixels(*window, 6720));
    auto* panel = makeControl<QWidget>(*window, QStringLiteral("vsElastic1"), {0, 0, 9135, 6720});

    makeControl<QLabel>(*panel, QStringLiteral("imgPrivateLabel"), {0, 0, 9135, 945});
    auto* studentCaption =
        makeControl<QLabel>(*panel, QStringLiteral("Label2"), {180, 1020, 900, 255});
    studentCaption->setText(QStringLiteral("Student:"));
    // The student name stays hidden, yet `Display` still fills it and the printed page reads it.
    studentCaption->hide();
    makeControl<QLabel>(*panel, QStringLiteral("lblStudent"), {1140, 1020, 4000, 255})->hide();
    // The date caption uses the same place as the hidden student caption, so the date takes that
    // row.
    auto* dateCaption =
        makeControl<QLabel>(*panel, QStringLiteral("Label3"), {180, 1020, 900, 255});
    dateCaption->setText(QStringLiteral("Date:"));
    QFont bold = dateCaption->font();
    bold.setBold(true);
    dateCaption->setFont(bold);
    makeControl<QLabel>(*panel, QStringLiteral("lblDate"), {1140, 1020, 4000, 255});

    auto* tree =
        makeControl<QTreeWidget>(*panel, QStringLiteral("treTestHistory"), {180, 1380, 8775, 3960});
    tree->setHeaderHidden(true);
    // Both a click and a change of current item (keyboard moves included) refresh the Score Detail
    // button.
    QObject::connect(tree, &QTreeWidget::itemClicked, tree, [this] { treTestHistory_NodeClick(); });
    QObject::connect(tree, &QTreeWidget::currentItemChanged, tree,
                     [this] { treTestHistory_NodeClick(); });
    QObject::connect(tree, &QTreeWidget::itemDoubleClicked, tree,
                     [this] { treTestHistory_DblClick(); });

    // The three buttons share their top edge and size and differ only in their left edge.
    const struct {
        const char* name;
        double left;
        const char* caption;
    } buttons[] = {{"btnPrintHistory", 180, "Print &History"},
                   {"btnScoreDetail", 5400, "&Score Detail"},
                   {"btnClose", 7260, "&Close"}};
    for (const auto& entry : buttons) {
        auto* button = makeControl<QPushButton>(*panel, QString::fromLatin1(entry.name),
                                                {entry.left, 5580, 1695, 420});
        button->setText(QString::fromLatin1(entry.caption));
    }
    auto* print = panel->findChild<QPushButton*>(QStringLiteral("btnPrintHistory"));
    print->hide();
    QObject::connect(print, &QPushButton::clicked, tree, [this] { btnPrintHistory_Click(); });
    // Score Detail follows the same path as a double-click and acts on the current item.
    QObject::connect(panel->findChild<QPushButton*>(QStringLiteral("btnScoreDetail")),
                     &QPushButton::clicked, tree, [this] { treTestHistory_DblClick(); });
    QObject::connect(panel->findChild<QPushButton*>(QStringLiteral("btnClose")),
                     &QPushButton::clicked, tree, [this] { Unload(); });
    return window;
}

// A linear search of the top-level items by key. It returns null once `CleanUpTree` has deleted
// that group.
QTreeWidgetItem* frmTestHistory::Root(const QString& key) const
{
    auto* tree = Control<QTreeWidget>(QStringLiteral("treTestHistory"));
    for (int index = 0; index < tree->topLevelItemCount(); ++index)
        if (keyOf(tree->topLevelItem(index)) == key)
            return tree->topLevelItem(index);
    return nullptr;
}

void frmTestHistory::Display()
{
    // Set before the scan and cleared only when a scan that read every file found no sessions.
    m_program.TestHistoryExists = true;
    m_program.Busy().Display(QStringLiteral("Retrieving Test History..."));
    Load();
    InitTree();
    // Score Detail stays off until a session node becomes current.
    Control<QPushButton>(QStringLiteral("btnPrintHistory"))->setEnabled(false);
    Control<QPushButton>(QStringLiteral("btnScoreDetail"))->setEnabled(false);
    if (m_program.PrivateLabel)
        Control<QLabel>(QStringLiteral("imgPrivateLabel"))
            ->setPixmap(m_program.PrivateLabel->LargeLogo());
    if (m_program.UserProfile)
        Control<QLabel>(QStringLiteral("lblStudent"))
            ->setText(m_program.UserProfile->FirstName() + u' ' +
                      m_program.UserProfile->LastName());
    Control<QLabel>(QStringLiteral("lblDate"))
        ->setText(QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));

    // A file that cannot be read is left out and the scan goes on; the candidate is told which.
    QStringList unreadable;
    // The program works under one profile: the record files hold its sessions under its
    // identifier, or all of theirs while it has none.
    const QVariant userID = m_program.UserProfile ? m_program.UserProfile->UniqueID() : QVariant();
    const QDir tests(Service<ProgramFolder>::get().path() + QStringLiteral("/Tests"));
    // A Tests folder that is not there to read hides the history rather than lacking one: the
    // candidate is told which it is, and the button stays for a look once it is put right.
    if (const QString block = PathTrouble::FolderReadBlock(tests.path()); !block.isEmpty()) {
        // The busy notice is removed first so it does not stand over the message box.
        m_program.Busy().UnDisplay();
        Service<MessageBox>::get().Show(
            PathTrouble::Sentence(QStringLiteral("The Tests folder"), tests.path(), block), 48,
            QStringLiteral("Test Records"));
        Unload();
        return;
    }
    // Only regular files matching `*.zuv` are read, and a file whose profile lookup does not
    // return `enuSUCCESS` adds nothing.
    for (const QString& name : tests.entryList({QStringLiteral("*.zuv")}, QDir::Files)) {
        const QString path = tests.filePath(name);
        try {
            CTestRecords records;
            records.Initialize(path, QString(), kProgramCallerMarker);
            if (records.RetrieveProfile(userID, kProgramCallerMarker) == enuSUCCESS) {
                // The name prefix picks the group: "__A.zuv" goes to lesson reviews, "_B.zuv" to
                // demo tests and "C.zuv" to practice tests. The `!lesson` test is needed because
                // "__" also starts with "_".
                const bool lesson = name.startsWith(QStringLiteral("__"));
                AddRecordsToTree(!lesson && name.startsWith(u'_'), records, path, lesson);
            }
        } catch (const RecordFileTrouble& trouble) {
            // A record-file trouble carries a complete sentence of its own.
            unreadable << trouble.description;
        } catch (...) {
            // Any other failure is put into words from the error current at this point.
            unreadable << UnreadableTestText(path);
        }
    }
    // Runs once after every file is scanned, so a group is removed only when no file added to it.
    CleanUpTree();
    m_program.Busy().UnDisplay();

    // One message lists every unreadable file, one per line.
    if (!unreadable.isEmpty())
        Service<MessageBox>::get().Show(unreadable.join(u'\n'), 48, QStringLiteral("Test Records"));
    auto* tree = Control<QTreeWidget>(QStringLiteral("treTestHistory"));
    if (tree->topLevelItemCount() == 0) {
        // Sessions that could not be read are a history still, hidden until their files are put
        // right: the button stays for that look. Only a scan that read everything found none.
        if (unreadable.isEmpty()) {
            m_program.TestHistoryExists = false;
            Service<MessageBox>::get().Show(QStringLiteral("Test history not found."), 64,
                                            QStringLiteral("Test Records"));
        }
        Unload();
        return;
    }
    ShowModal();
}

QString frmTestHistory::UnreadableTestText(const QString& psPath) const
{
    // Taken first, before the path checks below run.
    const AppError caught = AppError::current();
    // The test file the sessions take their test's name from may be what stands in the way.
    const QString block = PathTrouble::FileReadBlock(psPath);
    // A read block on the file comes before the error's own text; an application error is shown as
    // it is; anything else is prefixed with the file's name.
    if (!block.isEmpty())
        return PathTrouble::Sentence(QStringLiteral("The test file"), psPath, block);
    if (m_err.IsApplicationError(caught))
        return caught.description;
    return QStringLiteral("The test history of ") + QFileInfo(psPath).fileName() +
           QStringLiteral(" could not be read: ") + caught.description;
}

// Clears the tree and recreates the three roots expanded, so calling it again starts from nothing.
void frmTestHistory::InitTree()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("InitTree"), [&] {
        auto* tree = Control<QTreeWidget>(QStringLiteral("treTestHistory"));
        tree->clear();
        const QStringList keys = {kLessonReview, kRegistered, kDemo};
        const QStringList texts = {QStringLiteral("Lesson Reviews"),
                                   QStringLiteral("Practice Tests"), QStringLiteral("Demo Tests")};
        for (int index = 0; index < 3; ++index) {
            auto* root = new QTreeWidgetItem(tree, {texts[index]});
            root->setData(0, kKeyRole, keys[index]);
            root->setExpanded(true);
        }
    });
}

void frmTestHistory::AddRecordsToTree(bool pbDemo, CTestRecords& poRecords, const QString& psPath,
                                      bool pbLessonReview)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("AddRecordsToTree"), [&] {
        // A file with no sessions adds no test node.
        if (poRecords.Count() == 0)
            return;
        // A file saved with LF line ends or a byte-order mark hides its header, and the name of
        // its sessions' test with it: told as the launcher tells it.
        if (const QString form = TextFormFault(psPath); !form.isEmpty())
            m_err.RaiseApplicationErr(
                kClass, QStringLiteral("AddRecordsToTree"), errInvalidField,
                PathTrouble::Sentence(QStringLiteral("The test file"), psPath,
                                      QStringLiteral("cannot be opened: ") + form));
        QVariantList summary;
        {
            // Scoped so the test is let go as soon as its summary row has been read.
            CTest test;
            test.Initialize(psPath, QString(), 3, kProgramCallerMarker);
            test.RetrieveTestArr(1, false, summary, kProgramCallerMarker);
        }
        const QString name = summary.value(3).toString();
        QString code = summary.value(9).toString();
        // A lesson review code loses a three-character "OR-" or "OR_" prefix: "OR-220" becomes
        // "220".
        if (pbLessonReview &&
            (code.startsWith(QStringLiteral("OR-")) || code.startsWith(QStringLiteral("OR_"))))
            code = code.mid(3);
        // The lesson-review flag wins over the demo flag.
        QTreeWidgetItem* root = Root(pbLessonReview ? kLessonReview : pbDemo ? kDemo : kRegistered);
        auto* testNode = new QTreeWidgetItem(
            {code.isEmpty() ? name : u'(' + code + QStringLiteral(") ") + name});
        testNode->setData(0, kKeyRole, psPath);
        root->addChild(testNode);
        // Sorting after each addition keeps a group's test nodes in text order.
        root->sortChildren(0, Qt::AscendingOrder);
        for (const auto& record : poRecords.NewEnum()) {
            auto* node = new QTreeWidgetItem(testNode, {recordText(*record, SavedScore(*record))});
            // The '|' in this key is what marks the node as a session, both for printing and for
            // `NodeClick`.
            node->setData(0, kKeyRole, psPath + u'|' + QString::number(record->TestRecordID()));
        }
    });
}

std::optional<ScoreHistoryRecord> frmTestHistory::SavedScore(const CTestRecord& poRecord) const
{
    // A row that took its session's end holds the score; one without an end was scored only when
    // its report saved the session in the history database.
    if (!Vb::trim(poRecord.EndTime()).isEmpty() || !m_program.HistoryDb || !m_program.UserProfile ||
        !m_program.UserProfile->UniqueID().isValid())
        return std::nullopt;
    try {
        QVariant stored;
        // The stored report is looked up by the profile's ID and the session's start time.
        m_program.HistoryDb->RetrieveScoreHistory(Vb::toInt32(m_program.UserProfile->UniqueID()),
                                                  poRecord.StartTime(), stored);
        if (stored.isValid())
            return ScoreHistoryRecord::fromRow(stored.toList());
    } catch (...) {
        // A history database that cannot be read leaves the row as its file holds it; its
        // Score Detail tells what stands in the way.
    }
    return std::nullopt;
}

void frmTestHistory::CleanUpTree()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("CleanUpTree"), [&] {
        // An empty lesson-review group is dropped.
        if (QTreeWidgetItem* lesson = Root(kLessonReview); lesson && lesson->childCount() == 0)
            delete lesson;
        QTreeWidgetItem* registered = Root(kRegistered);
        QTreeWidgetItem* demo = Root(kDemo);
        // With practice sessions present, demo tests start collapsed. Without them the practice
        // group goes and demo tests open, so a history of demos alone shows them expanded.
        if (registered && registered->childCount() > 0) {
            demo->setExpanded(false);
        } else {
            demo->setExpanded(true);
            delete registered;
        }
        // Run last, so an empty demo group is removed whichever branch ran above.
        if (demo->childCount() == 0)
            delete demo;
    });
}

void frmTestHistory::treTestHistory_NodeClick()
{
    // The tree also reports its current item while an unloaded window is taken down.
    const auto* tree = Control<QTreeWidget>(QStringLiteral("treTestHistory"));
    if (!tree)
        return;
    const QTreeWidgetItem* node = tree->currentItem();
    if (!node)
        Control<QPushButton>(QStringLiteral("btnPrintHistory"))->setEnabled(false);
    // Only a session node qualifies: neither it nor its parent carries a root key, which rules out
    // roots and test nodes.
    const bool record = node && !isRootKey(keyOf(node)) && !isRootKey(keyOf(node->parent()));
    Control<QPushButton>(QStringLiteral("btnScoreDetail"))->setEnabled(record);
}

void frmTestHistory::treTestHistory_DblClick()
{
    runHandler(m_err, kClass, QStringLiteral("treTestHistory_DblClick"), [&] {
        const auto* tree = Control<QTreeWidget>(QStringLiteral("treTestHistory"));
        const QTreeWidgetItem* node = tree ? tree->currentItem() : nullptr;
        // Returns for a root (it has no parent) and for a test node (its parent is a root).
        if (!node || !node->parent() || isRootKey(keyOf(node->parent())))
            return;
        // Lesson-review sessions set category 2; all others set 0.
        m_program.TestCategory = keyOf(node->parent()->parent()) == kLessonReview ? 2 : 0;
        // Both texts are read before `Unload` takes the window down.
        const QString recordText = node->text(0);
        const QString testText = node->parent()->text(0);
        Unload();
        // A loaded `frmOpen` is closed as well before the score is retrieved.
        if (Form* olderLauncher = Form::LoadedForm(QStringLiteral("frmOpen")))
            olderLauncher->Unload();
        // Takes the `StartTime` part that `recordText` put ahead of the first "--".
        const QString start = recordText.left(recordText.indexOf(QStringLiteral("--")));
        m_program.Main().RetrieveTestScoreInfo(start, testText);
    });
}

void frmTestHistory::btnPrintHistory_Click()
{
    // The wait cursor is shown only while a window exists to show it on.
    QWidget* window = Window();
    if (window)
        window->setCursor(Qt::WaitCursor);
    PrintTestHistory();
    if (window)
        window->unsetCursor();
}

void frmTestHistory::InitPrinter()
{
    try {
        // Any failure here, an invalid printer included, drops `m_printer` and turns into one
        // application error that advises setting up a default printer.
        m_printer = PrinterList::DefaultPrinter();
        QPrinter& printer = *m_printer;
        if (!printer.isValid())
            throw AppError(0, QString(), QStringLiteral("The printer is not available."));
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageOrientation(QPageLayout::Portrait);
        // The page model places every line itself, from the printable area's edge.
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
    } catch (...) {
        m_printer.reset();
        m_err.RaiseApplicationErr(
            kClass, QStringLiteral("InitPrinter"), errUnanticipated,
            QStringLiteral("The Printer could not be initialized.  Please make sure you have\n"
                           "a Default Printer set up through Control Panel."));
    }
}

void frmTestHistory::PrintTestHistory()
{
    runHandler(m_err, kClass, QStringLiteral("PrintTestHistory"), [&] {
        // `InitPrinter` raises after resetting `m_printer`, so the dereference below runs only
        // when a printer was set up.
        InitPrinter();
        QPrinter& printer = *m_printer;
        // A PDF printer first asks for a file name, and cancelling that prints nothing.
        if (PrinterList::IsPdf(printer) &&
            !PrinterList::AskPdfFile(printer, Window(), QStringLiteral("Test History")))
            return;
        LinePrinter page(printer, false);
        page.SetFontSize(16);
        page.SetBold(true);
        // Fifty spaces push the title toward the middle of the line.
        page.Print(QString(50, u' ') + QStringLiteral("Test History"));
        page.Print(QString());
        page.SetFontSize(12);
        page.SetBold(false);
        page.Print(QStringLiteral("Student:\t") +
                   Control<QLabel>(QStringLiteral("lblStudent"))->text());
        page.Print(QStringLiteral("Date:\t\t") +
                   Control<QLabel>(QStringLiteral("lblDate"))->text());
        // `PrintCut` draws a 142-character rule under the header.
        page.PrintCut(QString(142, u'_'));
        page.SetFontSize(9);
        page.Print(QString());
        // Every node in the order the tree shows it: a session as its parts in columns, a group
        // or a test as a heading after an empty line.
        const std::function<void(const QTreeWidgetItem&)> print = [&](const QTreeWidgetItem& node) {
            // A session prints as its "--" parts in tab-separated columns, indented six spaces. A
            // group or test that has children prints as a heading after an empty line, and a
            // childless node prints nothing.
            if (keyOf(&node).contains(u'|')) {
                QString line(6, u' ');
                for (const QString& part : node.text(0).split(QStringLiteral("--")))
                    line += part + QStringLiteral("   \t");
                page.Print(line);
            } else if (node.childCount() > 0) {
                page.Print(QString());
                page.Print(node.text(0));
            }
            for (int child = 0; child < node.childCount(); ++child)
                print(*node.child(child));
        };
        const auto* tree = Control<QTreeWidget>(QStringLiteral("treTestHistory"));
        for (int index = 0; index < tree->topLevelItemCount(); ++index)
            print(*tree->topLevelItem(index));
        // A document that fails to end raises the page's own failure text.
        if (!page.EndDoc())
            m_err.RaiseApplicationErr(kClass, QStringLiteral("PrintTestHistory"), errUnanticipated,
                                      page.Failure());
    });
}

} // namespace app
