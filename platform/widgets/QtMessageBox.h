#pragma once

#include "MessageBox.h"

// The message box of the programs: a QMessageBox with the buttons and icon of the classic style
// code, answering with the classic result code.
class QtMessageBox : public MessageBox {
public:
    int16_t Show(const QString& prompt, int16_t buttonsAndIcon, const QString& title) override;
};
