#pragma once

#include "AppError.h"
#include "KeyedList.h"
#include "ObjectRef.h"
#include "VbConvert.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The keyed list behind one of the engine's collection classes. Clear drops it for good: from then
// on every member that reaches it fails as "Object variable not set" (91), which is how callers
// learn that the collection they hold was released.
template <class T> class ObjectCollection {
public:
    using List = KeyedList<std::shared_ptr<T>>;

    // The list lives in the collection itself: a question holds two collections, and a session
    // holds thousands of questions, each allocation of which is paid again when they are freed.
    ObjectCollection() : m_list(std::in_place) {}

    List& items() const
    {
        if (!m_list)
            RuntimeError::raise(RuntimeError::ObjectNotSet);
        return *m_list;
    }

    int32_t Count() const { return items().Count(); }

    // The elements in list order.
    std::vector<std::shared_ptr<T>> NewEnum() const
    {
        std::vector<std::shared_ptr<T>> all;
        for (const auto& item : items())
            all.push_back(item);
        return all;
    }

    // Whether some element has pvKey, in its text form, as its Key. Elements are reached through
    // the owner's itemAt(position), so its initialisation check and error rule apply to each one;
    // the count is read again at every step.
    template <class ItemAt> bool HasKey(const QVariant& pvKey, ItemAt&& itemAt) const
    {
        const QString key = Vb::textForm(pvKey);
        for (int position = 1; position <= Count(); ++position)
            if (objectRef(itemAt(position)).Key() == key)
                return true;
        return false;
    }

    // Puts a reordered list in place of the held one.
    void replace(List list) { m_list = std::move(list); }

    // Releases the list; see the class comment.
    void drop() { m_list.reset(); }

private:
    // Changed through a const collection too: the collection classes hand their list out from
    // const members.
    mutable std::optional<List> m_list;
};
