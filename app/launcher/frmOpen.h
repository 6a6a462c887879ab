#pragma once

#include "shell/CError.h"
#include "shell/Form.h"

class QTreeWidgetItem;

namespace app {

class RunningProgram;

// The older test launcher: the installed tests in two groups, registered tests and demo tests,
// read into the program's TestListCache on the first display and listed from it afterwards.
// Nothing in the program opens it; the test-history window closes it when it is loaded.
class frmOpen : public Form {
public:
    explicit frmOpen(RunningProgram& program) : m_program(program) {}

    void Display();

    void btnOK_Click();
    void btnHelp_Click();
    void btnTestHistory_Click();
    void btnLogoff_Click();
    void imgPrivateLabel_Click();
    void treTestList_Click();
    void treTestList_DblClick();

protected:
    std::unique_ptr<QWidget> CreateWidgets() override;
    void Form_Load() override;
    // The window holds nothing of its own to let go: the table of installed tests outlives it.
    void Form_Unload() override;

private:
    void InitTree();
    void CleanUpTree();
    void AddTestNode(const QString& psFileName, const QString& psVendorCode,
                     const QString& psTestName);

    RunningProgram& m_program;
    CError m_err;
};

} // namespace app
