#pragma once

#include <QObject>

namespace app {

// Selects the whole text of each text box it watches when the box takes the focus, so that
// typing replaces what stood there.
class SelectOnFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace app
