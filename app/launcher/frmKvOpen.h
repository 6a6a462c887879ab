#pragma once

#include "shell/CError.h"
#include "shell/Form.h"

#include "KeyedList.h"

#include <QString>
#include <functional>
#include <memory>

class QTreeWidgetItem;

namespace app {

class RunningProgram;

// The test launcher: the tests of the Tests folder in a tree of lesson reviews, practice tests
// (one entry for each paired listing) and demo tests. The folder is read once per run into the
// program's TestListCache; every later Display rebuilds the tree from the cache. Start hands the
// chosen file to the main window, or a paired entry to the paired-test chooser.
class frmKvOpen : public Form {
public:
    explicit frmKvOpen(RunningProgram& program);
    ~frmKvOpen() override;

    void Display();
    // Loads the window and fills its list without showing it: the next Display only shows it.
    void Prepare();

    // The text of the heading box, lines separated by CR LF.
    static QString HeaderText();

    void btnOK_Click();
    void btnTestHistory_Click();
    void btnLogoff_Click();
    void btnHelp_Click();
    void imgPrivateLabel_Click();
    void treTestList_NodeClick(QTreeWidgetItem* poNode);
    void treTestList_DblClick();

protected:
    std::unique_ptr<QWidget> CreateWidgets() override;
    void Form_Load() override;
    void Form_Unload() override;

private:
    void Form_Resize();
    // Loads the window and fills the heading and the list; keeps the files that could not be read.
    void Fill();
    // Runs a part of Display: after a failure the next display reads the folder again, and the
    // failure is raised as Display's.
    void Displaying(const std::function<void()>& poPart);
    void InitTree();
    void CleanUpTree();
    // Adds the node of one installed test by the kind its file name gives it.
    void AddTestNode(const QString& psFileName, const QString& psVendorCode,
                     const QString& psTestName);
    bool ShowAsModifiedListing(const QString& psCode, QString& psTitle);
    void Start();

    RunningProgram& m_program;
    CError m_err;
    // Both codes of every paired listing that has its entry in the tree being built.
    std::unique_ptr<KeyedList<QString>> m_pairCodes;
    // Filled by Prepare and not shown yet.
    bool m_prepared = false;
    // What the last filling could not list (the Tests folder, or test files), for the candidate.
    QString m_notListed;
};

} // namespace app
