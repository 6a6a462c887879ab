#pragma once

#include "Service.h"

#include <QString>
#include <cstdint>

// The one message box every window and the error class show. Style and result codes are the
// classic ones: buttons 0 OK, 1 OK/Cancel, 3 Yes/No/Cancel, 4 Yes/No, 5 Retry/Cancel; icons 16
// stop, 32 question, 48 exclamation, 64 information; results 1 OK, 2 Cancel, 3 Abort, 4 Retry, 5
// Ignore, 6 Yes, 7 No. The engine never links widgets: the programs install a QMessageBox-backed
// implementation, and tests install a script.
class MessageBox {
public:
    enum Result : int16_t { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

    virtual ~MessageBox() = default;
    virtual int16_t Show(const QString& prompt, int16_t buttonsAndIcon, const QString& title) = 0;
};

template <> MessageBox& Service<MessageBox>::defaultInstance();
