#pragma once

#include "AppError.h"
#include "VbConvert.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <iterator>
#include <vector>

// The list inside every engine collection: entries at positions 1..n in insertion order, text keys
// compared without regard to letter case. An index given as a number is a position; one given as
// text is always a key, also when it consists of digits. Adding a present key fails and changes
// nothing; removing an entry moves the later ones up.
template <class T> class KeyedList {
public:
    // Appends item under key (an empty key adds it without one). 457 when the key is present.
    void Add(T item, const QString& key = {})
    {
        const QString folded = fold(key);
        if (!key.isEmpty() && m_positions.contains(folded))
            RuntimeError::raise(RuntimeError::DuplicateKey);
        m_entries.push_back({key, std::move(item)});
        if (!key.isEmpty())
            m_positions.insert(folded, m_entries.size() - 1);
    }

    int Count() const { return int(m_entries.size()); }

    // Item by position (a number) or key (a text): 9 for a position out of range, 5 for a key
    // that is not there.
    T& Item(const QVariant& indexKey) { return m_entries[slot(indexKey)].item; }
    const T& Item(const QVariant& indexKey) const { return m_entries[slot(indexKey)].item; }
    T& at(int position) { return m_entries[slot(position)].item; }
    const T& at(int position) const { return m_entries[slot(position)].item; }

    void Remove(const QVariant& indexKey)
    {
        const size_t index = slot(indexKey);
        if (!m_entries[index].key.isEmpty())
            m_positions.remove(fold(m_entries[index].key));
        m_entries.erase(m_entries.begin() + index);
        for (auto it = m_positions.begin(); it != m_positions.end(); ++it)
            if (*it > index)
                --*it;
    }

    bool Exists(const QString& key) const { return m_positions.contains(fold(key)); }

    // The item under key, or nullptr: for lookups whose failure only means "absent".
    T* find(const QString& key)
    {
        auto it = m_positions.constFind(fold(key));
        return it == m_positions.cend() ? nullptr : &m_entries[*it].item;
    }

    QString keyAt(int position) const { return m_entries[slot(position)].key; }

    void clear()
    {
        m_entries.clear();
        m_positions.clear();
    }

    auto begin() { return EntryIterator<typename std::vector<Entry>::iterator>{m_entries.begin()}; }
    auto end() { return EntryIterator<typename std::vector<Entry>::iterator>{m_entries.end()}; }
    auto begin() const
    {
        return EntryIterator<typename std::vector<Entry>::const_iterator>{m_entries.cbegin()};
    }
    auto end() const
    {
        return EntryIterator<typename std::vector<Entry>::const_iterator>{m_entries.cend()};
    }

private:
    struct Entry {
        QString key;
        T item;
    };

    template <class It> struct EntryIterator {
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = decltype((std::declval<It>()->item));
        using pointer = std::remove_reference_t<reference>*;

        It it;
        auto& operator*() const { return it->item; }
        auto* operator->() const { return &it->item; }
        EntryIterator& operator++()
        {
            ++it;
            return *this;
        }
        bool operator==(const EntryIterator& other) const { return it == other.it; }
    };

    static QString fold(const QString& key) { return key.toCaseFolded(); }

    size_t slot(int position) const
    {
        if (position < 1 || position > Count())
            RuntimeError::raise(RuntimeError::SubscriptOutOfRange);
        return size_t(position - 1);
    }

    size_t slot(const QVariant& indexKey) const
    {
        if (indexKey.typeId() == QMetaType::QString) {
            auto it = m_positions.constFind(fold(indexKey.toString()));
            if (it == m_positions.cend())
                RuntimeError::raise(RuntimeError::InvalidProcedureCall);
            return *it;
        }
        bool ok = false;
        const double position = indexKey.toDouble(&ok);
        if (!ok)
            RuntimeError::raise(RuntimeError::TypeMismatch);
        const double rounded = Vb::roundHalfEven(position);
        // Written so that a NaN is out of range too instead of reaching the cast.
        if (!(rounded >= 1 && rounded <= Count()))
            RuntimeError::raise(RuntimeError::SubscriptOutOfRange);
        return size_t(rounded) - 1;
    }

    std::vector<Entry> m_entries;
    QHash<QString, size_t> m_positions;
};
