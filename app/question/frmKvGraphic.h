#pragma once

#include "shell/CError.h"
#include "shell/Form.h"

#include <QPixmap>
#include <memory>

class QScrollBar;

namespace app {

class RunningProgram;

// The question's exhibit: a child window of fixed size, captioned "Exhibit", whose picture
// scrolls both ways, with Tile and Close. At most one is open; it stays beside the question
// window until it is closed or the question window shows another question.
class frmKvGraphic : public Form {
public:
    explicit frmKvGraphic(RunningProgram& program);
    ~frmKvGraphic() override;

    // Shows the picture, scrolled to its top left corner, without waiting.
    void Display(const QPixmap& poGraphic);

protected:
    std::unique_ptr<QWidget> CreateWidgets() override;
    void Form_Unload() override;

private:
    void InitVScrollBar();
    void InitHScrollBar();
    void Form_Resize();
    void VScroll1_Change();
    void HScroll1_Change();
    void btnTile_Click();

    QWidget& Panel(const char* psName) const;
    QScrollBar& Bar(const char* psName) const;
    // The visible width of the picture area: up to the vertical bar when it shows.
    double VisibleWidth() const;

    RunningProgram& m_program;
    CError m_err;
};

} // namespace app
