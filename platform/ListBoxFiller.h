#pragma once

#include <QString>

// A list box as the engine's fill members write to it: emptied, then given items one by one.
// The programs adapt their widgets to it; reading a selection back goes through ListControl.
class ListBoxFiller {
public:
    virtual ~ListBoxFiller() = default;
    virtual void Clear() = 0;
    virtual void AddItem(const QString& item) = 0;
};
