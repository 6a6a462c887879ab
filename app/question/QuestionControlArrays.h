#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QWidget;
class QuestionControl;

namespace app {

struct QuestionControlKind;

// The question window's control arrays (MarlixCtrl, FenwyckCtrl ...): for each array the loaded
// elements by index. Element 0 is the design template, which needs no widget; element 1 is the
// candidate's copy and element 2 the locked copy with the correct answer. Elements are loaded as
// children of the window's top panel and named after their array and index ("FenwyckCtrl1").
//
// The arrays tell the window when an element gets or loses the keyboard focus, as a control
// array raises its GotFocus and LostFocus events with the element's index.
class QuestionControlArrays {
public:
    QuestionControlArrays();
    ~QuestionControlArrays();

    std::function<void(const QString& arrayName, int index)> GotFocus;
    std::function<void(const QString& arrayName, int index)> LostFocus;

    // Loads the element of the kind's array, hidden and enabled.
    QuestionControl& Load(const QuestionControlKind& kind, QWidget& parent, int index);
    // The loaded element, or nullptr.
    QuestionControl* Element(const QString& arrayName, int index) const;
    // The number of elements, the template included.
    int Count(const QString& arrayName) const;
    // Unloads every element but the template of that array.
    void UnloadTheControl(const QString& arrayName);
    // Drops the elements without deleting them: the window's widgets went with the window.
    void Forget();

private:
    void FocusChanged(QWidget* old, QWidget* now);

    QHash<QString, std::vector<QPointer<QuestionControl>>> m_arrays;
    QObject m_context;
};

} // namespace app
