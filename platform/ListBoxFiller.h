#pragma once

#include <QString>
#include <cstdint>

// A list box as the engine's fill members write to it: emptied, then given items one by one, each
// item optionally carrying a number of its own (item data). The programs adapt their widgets to
// it; reading a selection back goes through ListControl.
class ListBoxFiller {
public:
    virtual ~ListBoxFiller() = default;
    virtual void Clear() = 0;
    virtual void AddItem(const QString& item) = 0;
    // The number of the item at 0-based index; an index without an item fails.
    virtual void setItemData(int index, int32_t value) = 0;
};
