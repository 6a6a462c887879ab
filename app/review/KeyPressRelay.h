#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

namespace app {

// A control's KeyPress event as the design's windows see it: the key of a character, Enter (13),
// Backspace (8) or Esc (27), as its character code. The handler may set the code to 0, which
// drops the key; every other key goes on to the control.
class KeyPressRelay : public QObject {
public:
    KeyPressRelay(QObject& poControl, std::function<void(int16_t& piKeyAscii)> pHandler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(int16_t&)> m_handler;
};

} // namespace app
