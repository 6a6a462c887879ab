#pragma once

#include <QWidget>
#include <vector>

namespace app {

// A window panel whose Tab and Shift+Tab go through the stops of its areas in the order the
// window reads: area by area as set, in each from the top line down and along a line from the
// left. A stop is a control that takes the focus from Tab and shows it; read-only texts are
// read, not worked in, and are passed. A compound control (a widget whose focus goes on to a
// child of its own, as the hosted question controls' does) is one place on its line, and its
// stops keep the control's own order among themselves. The order follows the controls as they
// stand when the key is pressed, whatever was shown, hidden or moved since.
class ReadingOrderPanel : public QWidget {
public:
    void SetAreas(std::vector<QWidget*> poAreas);
    // The stops in the order Tab takes them.
    std::vector<QWidget*> Stops() const;

protected:
    bool focusNextPrevChild(bool next) override;

private:
    std::vector<QWidget*> m_areas;
};

} // namespace app
