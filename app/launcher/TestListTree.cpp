#include "TestListTree.h"

#include "TestFolder.h"
#include "TestHeaderRead.h"

#include "engine/common/PathTrouble.h"

#include "shell/Form.h"
#include "shell/RunningProgram.h"

#include "MessageBox.h"
#include "ProgramFolder.h"
#include "Service.h"
#include "TableArray.h"

#include <QDir>
#include <QStringList>
#include <QTreeWidget>

namespace app {
namespace {

constexpr int kKeyRole = Qt::UserRole;
// Columns of TestListCache.
constexpr int kCacheFileName = 1;
constexpr int kCacheVendorCode = 2;
constexpr int kCacheTestName = 3;

} // namespace

QString TestsFolder()
{
    return Service<ProgramFolder>::get().path() + QStringLiteral("/Tests/");
}

QString NodeKey(const QTreeWidgetItem& poNode)
{
    return poNode.data(0, kKeyRole).toString();
}

QTreeWidgetItem* RootNode(QTreeWidget& poTree, const QString& psKey)
{
    for (int i = 0; i < poTree.topLevelItemCount(); ++i)
        if (NodeKey(*poTree.topLevelItem(i)) == psKey)
            return poTree.topLevelItem(i);
    return nullptr;
}

void InitTestTree(QTreeWidget& poTree, std::initializer_list<std::pair<QString, QString>> poRoots)
{
    poTree.clear();
    for (const auto& [key, text] : poRoots) {
        auto* root = new QTreeWidgetItem(&poTree, {text});
        root->setData(0, kKeyRole, key);
        root->setExpanded(true);
    }
}

void AddTestTreeChild(QTreeWidgetItem& poParent, const QString& psKey, const QString& psText,
                      Qt::CaseSensitivity pcCase)
{
    int at = 0;
    while (at < poParent.childCount() && poParent.child(at)->text(0).compare(psText, pcCase) <= 0)
        ++at;
    auto* node = new QTreeWidgetItem({psText});
    node->setData(0, kKeyRole, psKey);
    poParent.insertChild(at, node);
}

void CleanUpTestTree(QTreeWidget& poTree, const QString& psMainRoot, const QString& psDemoRoot)
{
    QTreeWidgetItem* main = RootNode(poTree, psMainRoot);
    QTreeWidgetItem* demo = RootNode(poTree, psDemoRoot);
    if (main->childCount() >= 1) {
        demo->setExpanded(false);
    } else {
        demo->setExpanded(true);
        delete main;
    }
    if (demo->childCount() == 0)
        delete demo;
    poTree.clearSelection();
    poTree.setCurrentItem(nullptr);
}

// One header read per file. A file that cannot be read is named to the candidate once the others
// are listed; it has no row, so it reaches no later listing either.
QString ListTests(TableArray& poCache, const TestNodeAdder& poAdd)
{
    if (poCache.upperBound(2) >= 1) {
        for (int row = 1; row <= poCache.upperBound(2); ++row)
            poAdd(poCache(kCacheFileName, row).toString(),
                  poCache(kCacheVendorCode, row).toString(),
                  poCache(kCacheTestName, row).toString());
        return {};
    }
    poCache = TableArray(kCacheTestName, 0);
    const QString folder = TestsFolder();
    // A folder that is not there to read lists no test, as an empty one does: the candidate is
    // told which it is, and the next display, with the cache still empty, looks again.
    if (!PathTrouble::FolderReadBlock(folder).isEmpty())
        return PathTrouble::FolderSentence(QStringLiteral("The Tests folder"),
                                           QDir::cleanPath(folder));
    QStringList unreadable;
    for (const QString& fileName : TestContentFiles(folder)) {
        const TestHeader header = ReadTestHeader(folder, fileName);
        if (!header.error.isEmpty()) {
            unreadable << fileName + QStringLiteral(": ") + header.error;
            continue;
        }
        poAdd(fileName, header.vendorCode, header.testName);
        const int row = poCache.upperBound(2) + 1;
        poCache.resizeRows(row);
        poCache(kCacheFileName, row) = fileName;
        poCache(kCacheVendorCode, row) = header.vendorCode;
        poCache(kCacheTestName, row) = header.testName;
    }
    return unreadable.isEmpty() ? QString() : UnreadableTestsMessage(unreadable);
}

void ShowTestList(RunningProgram& poProgram, Form& poWindow, const QString& psNotListed)
{
    poProgram.Main().MenuEnable(QStringLiteral("TESTLAUNCH"));
    poProgram.Busy().UnDisplay();
    poWindow.Show();
    // The keys start on the list: it takes the focus before any text above it.
    poWindow.Control<QWidget>(QStringLiteral("treTestList"))->setFocus();
    if (!psNotListed.isEmpty())
        Service<MessageBox>::get().Show(psNotListed, 48, QStringLiteral("Tests not listed"));
}

void ForgetTestList(RunningProgram& poProgram)
{
    poProgram.TestListCache = TableArray(kCacheTestName, 0);
    poProgram.Busy().UnDisplayAfterFailure();
}

} // namespace app
