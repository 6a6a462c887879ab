#pragma once

#include "shell/CError.h"
#include "shell/Form.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>

namespace app {

class RunningProgram;

// An exhibit shown on a browser page: the picture file in a read-only view sized to the picture's
// stated size, or to three quarters of the screen where that is larger, with a Close button
// below. The window is modal while it shows.
class frmGraphic : public Form {
public:
    explicit frmGraphic(RunningProgram& program);
    ~frmGraphic() override;

    // Shows the picture file psGraphicPath on a page piHeight by piWidth twips, each capped at
    // three quarters of the screen's, and returns once the window has closed. A bitmap that the
    // page could not show closes the window at once. poGraphicFile is not used.
    void Display(const QVariant& poGraphicFile, int16_t piHeight, int16_t piWidth,
                 const QString& psGraphicPath);

protected:
    std::unique_ptr<QWidget> CreateWidgets() override;

private:
    void btnClose_Click();

    RunningProgram& m_program;
    CError m_err;
};

} // namespace app
