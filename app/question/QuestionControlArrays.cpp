/*
 * Keeps the question window's control arrays by name, each a vector whose element 0 stays empty.
 * It turns the application's focus changes into GotFocus and LostFocus calls that carry an array's
 * name and index. Load creates a hidden, enabled control under the given parent, growing the array
 * to reach the index; Element and Count read the arrays. UnloadTheControl deletes every element
 * but keeps the array with its empty slot, while Forget drops the bookkeeping without deleting any
 * control. Elements are QPointers, so they read as null once their widget is gone.
 */
#include "QuestionControlArrays.h"

#include "QuestionControlKinds.h"

#include "QuestionControl.h"

#include <QApplication>

namespace app {
namespace {

bool holds(const QWidget* element, const QWidget* widget)
{
    return element && widget && (element == widget || element->isAncestorOf(widget));
}

} // namespace

QuestionControlArrays::QuestionControlArrays()
{
    // The connection is tied to m_context and ends when that object is destroyed.
    QObject::connect(qApp, &QApplication::focusChanged, &m_context,
                     [this](QWidget* old, QWidget* now) { FocusChanged(old, now); });
}

QuestionControlArrays::~QuestionControlArrays() = default;

QuestionControl& QuestionControlArrays::Load(const QuestionControlKind& kind, QWidget& parent,
                                             int index)
{
    const QString name = QString::fromLatin1(kind.arrayName);
    auto& elements = m_arrays[name];
    if (elements.empty())
        elements.emplace_back(nullptr);
    // Loading index 3 into a new array gives four slots, with slots 1 and 2 null until they are
    // loaded.
    if (int(elements.size()) <= index)
        elements.resize(size_t(index) + 1);
    QuestionControl* control = kind.create(&parent);
    control->setObjectName(name + QString::number(index));
    control->setVisible(false);
    control->SetEnabled(true);
    elements[size_t(index)] = control;
    return *control;
}

QuestionControl* QuestionControlArrays::Element(const QString& arrayName, int index) const
{
    const auto found = m_arrays.constFind(arrayName);
    if (found == m_arrays.constEnd() || index < 0 || index >= int(found->size()))
        return nullptr;
    return (*found)[size_t(index)].data();
}

int QuestionControlArrays::Count(const QString& arrayName) const
{
    const auto found = m_arrays.constFind(arrayName);
    // An unknown name counts 1, the size of an array holding only its empty slot.
    return found == m_arrays.constEnd() ? 1 : int(found->size());
}

void QuestionControlArrays::UnloadTheControl(const QString& arrayName)
{
    const auto found = m_arrays.find(arrayName);
    if (found == m_arrays.end())
        return;
    std::vector<QPointer<QuestionControl>> elements;
    elements.swap(*found);
    found->push_back(nullptr);
    // The element is out of its array before it goes, so that losing the focus on the way
    // records nothing.
    for (size_t i = 1; i < elements.size(); ++i)
        delete elements[i].data();
}

void QuestionControlArrays::Forget()
{
    m_arrays.clear();
}

void QuestionControlArrays::FocusChanged(QWidget* old, QWidget* now)
{
    struct Event {
        QString arrayName;
        int index;
        bool got;
    };
    std::vector<Event> events;
    for (auto it = m_arrays.cbegin(); it != m_arrays.cend(); ++it) {
        for (size_t i = 1; i < it->size(); ++i) {
            const QuestionControl* element = (*it)[i].data();
            // An element holds the focus when it or any child has it, so moving between its own
            // children raises nothing.
            const bool had = holds(element, old);
            const bool has = holds(element, now);
            if (had != has)
                events.push_back({it.key(), int(i), has});
        }
    }
    // The handlers may show a message or unload elements: they run once the arrays were read.
    for (const Event& event : events) {
        const auto& handler = event.got ? GotFocus : LostFocus;
        if (handler)
            handler(event.arrayName, event.index);
    }
}

} // namespace app
