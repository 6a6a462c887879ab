#include "MessageBox.h"

#include <cstdio>

namespace {

// Without a window system the box is written to the standard error stream and answered with the
// first button of its set (OK, or Yes).
class StderrMessageBox : public MessageBox {
public:
    int16_t Show(const QString& prompt, int16_t buttonsAndIcon, const QString& title) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(prompt));
        const int buttons = buttonsAndIcon & 0x0F;
        return (buttons == 3 || buttons == 4) ? Yes : buttons == 5 ? Retry : Ok;
    }
};

} // namespace

template <> MessageBox& Service<MessageBox>::defaultInstance()
{
    static StderrMessageBox instance;
    return instance;
}
