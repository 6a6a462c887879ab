#pragma once

#include <QString>

// A text box as the utility class reads and selects in it: its text and a selection given as a
// 0-based start and a length. The programs adapt their widgets to it.
class TextBoxControl {
public:
    virtual ~TextBoxControl() = default;
    virtual QString Text() const = 0;
    virtual void SetSelStart(int start) = 0;
    virtual void SetSelLength(int length) = 0;
};
