#pragma once

#include <QString>

// A list or combo box as the utility class reads it: the selected index (-1 for none), the text of
// an item by 0-based index, and the number of items. The programs adapt their widgets to it.
class ListControl {
public:
    virtual ~ListControl() = default;
    virtual int ListIndex() const = 0;
    virtual QString List(int index) const = 0;
    virtual int ListCount() const = 0;
};
