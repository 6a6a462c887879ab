#pragma once

#include "CError.h"
#include "Form.h"

#include <QString>
#include <QVariant>

namespace app {

class RunningProgram;

// The "please wait" box shown, never modal, while the program does something slow.
class frmBusy : public Form {
public:
    explicit frmBusy(RunningProgram& program) : m_program(program) {}

    // Shows the box with the message in front of the program's windows and draws it before
    // returning, since the caller's slow work then holds the thread. pvModal is not used: the box
    // never blocks.
    void Display(const QString& psMsg, const QVariant& pvModal = {});
    void UnDisplay();
    // UnDisplay while another failure is on its way to the candidate: that failure is the one to
    // report, so the box's own is dropped.
    void UnDisplayAfterFailure() noexcept;

protected:
    std::unique_ptr<QWidget> CreateWidgets() override;
    void Form_Load() override;
    void Form_Event(QEvent& event) override;

private:
    RunningProgram& m_program;
    CError m_err;
};

} // namespace app
