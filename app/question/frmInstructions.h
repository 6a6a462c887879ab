#pragma once

#include "shell/CError.h"
#include "shell/Form.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace app {

class RunningProgram;

// The modal dialog "Instructions": how to answer the kind of question on display, in a fixed
// text per kind.
class frmInstructions : public Form {
public:
    explicit frmInstructions(RunningProgram& program);
    ~frmInstructions() override;

    // Shows the dialog for that question kind and returns once it is closed; an unknown kind
    // shows nothing.
    void Display(int16_t pintQuestionType);

    // The instruction text of a kind: empty for drag and connect, none for a kind without a
    // dialog.
    static std::optional<QString> InstructionText(int16_t pintQuestionType);

protected:
    std::unique_ptr<QWidget> CreateWidgets() override;

private:
    RunningProgram& m_program;
    CError m_err;
};

} // namespace app
