#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

class QTreeWidget;
class QTreeWidgetItem;
class TableArray;

namespace app {

class Form;
class RunningProgram;

// The tree of installed tests that the launchers show, and the program's TestListCache behind it:
// one row a readable test file, columns file name, vendor code and test name.

// The Tests folder of the program folder, ending in a separator.
QString TestsFolder();

// The key a node of the tree carries: a root's own key, a test's file name (or what the
// launcher makes of it).
QString NodeKey(const QTreeWidgetItem& poNode);
QTreeWidgetItem* RootNode(QTreeWidget& poTree, const QString& psKey);
// Empties the tree and adds the roots, each (key, caption), expanded.
void InitTestTree(QTreeWidget& poTree,
                  std::initializer_list<std::pair<QString, QString>> poRoots);
// A child under poParent, among the others in the order of their texts.
void AddTestTreeChild(QTreeWidgetItem& poParent, const QString& psKey, const QString& psText,
                      Qt::CaseSensitivity pcCase);
// Once filled: with tests under psMainRoot the demo root folds up; without, the main root goes and
// the demo root stays open. A demo root without tests goes. Nothing is left selected.
void CleanUpTestTree(QTreeWidget& poTree, const QString& psMainRoot, const QString& psDemoRoot);

using TestNodeAdder =
    std::function<void(const QString& fileName, const QString& vendorCode, const QString& name)>;
// Hands every listed test to poAdd: the rows of the cache when it holds any, otherwise the
// readable files of the Tests folder, which then fill the cache. Returns what the candidate is
// told once the list shows: the Tests folder that could not be read, or the test files that
// could not, one line each ("file: reason"); empty when every test is listed.
QString ListTests(TableArray& poCache, const TestNodeAdder& poAdd);
// Shows the launcher poWindow with its list, which has the focus: the launcher's menus, no busy
// box, and psNotListed, the message of ListTests, when there is one.
void ShowTestList(RunningProgram& poProgram, Form& poWindow, const QString& psNotListed);
// After a launcher failed to show its list: the busy box goes, and the next display reads the
// folder again.
void ForgetTestList(RunningProgram& poProgram);

} // namespace app
