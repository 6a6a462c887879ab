#pragma once

#include "AppError.h"
#include "CaseBlindKey.h"
#include "LivePositions.h"
#include "VbConvert.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <iterator>
#include <optional>
#include <vector>

// The list inside every engine collection: entries at positions 1..n in insertion order, text keys
// compared without regard to letter case. An index given as a number is a position; one given as
// text is always a key, also when it consists of digits; an entry is added with a key (the empty
// text is one) or without. Adding a present key fails and changes nothing; removing an entry moves
// the later ones up.
//
// A removed entry stays in its slot, empty, until the empty slots outnumber the entries: then the
// slots are compacted in one pass. Queues popped from the front and filters that remove entries
// one at a time would otherwise move every later entry (and renumber every key) at each removal.
//
// A short list (most of them: a question's answers and references) finds its keys by comparing
// each one; the index of keys is built only once the list grows past that, and saves a short list
// its allocations.
template <class T> class KeyedList {
public:
    // Appends item without a key.
    void Add(T item) { append({std::nullopt, std::move(item)}); }
    // Appends item under key; the empty text is a key like any other. 457 when the key is
    // present.
    void Add(T item, const QString& key)
    {
        if (!AddIfAbsent(std::move(item), key))
            RuntimeError::raise(RuntimeError::DuplicateKey);
    }
    // Appends item under key unless the key is present; false when it was, and nothing changed.
    bool AddIfAbsent(T item, const QString& key)
    {
        if (!m_indexed) {
            if (slotOfKey(key))
                return false;
            // Indexes the new entry too when it makes the list long enough for an index.
            append({key, std::move(item)});
            return true;
        }
        // Hashed once, for the search and the insertion.
        const CaseBlindKey indexed(key);
        if (m_slots.contains(indexed))
            return false;
        append({key, std::move(item)});
        m_slots.insert(indexed, m_entries.size() - 1);
        return true;
    }
    int Count() const { return int(m_entries.size() - m_removed); }
    // Room for count entries in all, so that adding up to that many grows nothing on the way.
    void reserve(int count)
    {
        if (count <= 0)
            return;
        m_entries.reserve(size_t(count));
        if (size_t(count) > kCompared) {
            if (!m_indexed)
                buildIndex();
            m_slots.reserve(count);
        }
    }

    // Item by position (a number) or key (a text): 9 for a position out of range, 5 for a key
    // that is not there.
    T& Item(const QVariant& indexKey) { return *m_entries[slot(indexKey)].item; }
    const T& Item(const QVariant& indexKey) const { return *m_entries[slot(indexKey)].item; }
    T& at(int position) { return *m_entries[slot(position)].item; }
    const T& at(int position) const { return *m_entries[slot(position)].item; }

    void Remove(const QVariant& indexKey) { removeSlot(slot(indexKey)); }

    // Removes the entry at position 1 and returns its item, as at(1) and then Remove(1) do: 9 when
    // the list is empty. Queues pop their front this way.
    T takeFirst()
    {
        const size_t index = slot(1);
        T item = std::move(*m_entries[index].item);
        removeSlot(index);
        return item;
    }

    bool Exists(const QString& key) const { return slotOfKey(key).has_value(); }

    // Puts the entry at position order[i] i-th, keys and all, when order holds each position
    // 1..Count() once; true then. Otherwise false, and the list is left as it was. The same as
    // adding the entries in that order to a new list, without folding and hashing every key again.
    template <class Position> bool permute(const std::vector<Position>& order)
    {
        const size_t count = size_t(Count());
        if (order.size() != count)
            return false;
        std::vector<bool> seen(count);
        for (const Position position : order) {
            if (position < 1 || size_t(position) > count || seen[size_t(position) - 1])
                return false;
            seen[size_t(position) - 1] = true;
        }
        if (m_removed > 0)
            compact();
        std::vector<Entry> entries;
        entries.reserve(m_entries.capacity());
        std::vector<size_t> moved(count);
        for (const Position position : order) {
            moved[size_t(position) - 1] = entries.size();
            entries.push_back(std::move(m_entries[size_t(position) - 1]));
        }
        m_entries = std::move(entries);
        for (auto it = m_slots.begin(); it != m_slots.end(); ++it)
            *it = moved[*it];
        return true;
    }

    // The item under key, or nullptr: for lookups whose failure only means "absent".
    T* find(const QString& key)
    {
        const std::optional<size_t> slot = slotOfKey(key);
        return slot ? &*m_entries[*slot].item : nullptr;
    }

    // The key of the entry at a position; nothing for an entry added without one.
    std::optional<QString> keyAt(int position) const { return m_entries[slot(position)].key; }

    void clear()
    {
        m_entries.clear();
        m_slots.clear();
        m_indexed = false;
        m_removed = 0;
    }

    auto begin() { return iterator(m_entries.begin(), m_entries.end()); }
    auto end() { return iterator(m_entries.end(), m_entries.end()); }
    auto begin() const { return iterator(m_entries.cbegin(), m_entries.cend()); }
    auto end() const { return iterator(m_entries.cend(), m_entries.cend()); }

private:
    struct Entry {
        std::optional<QString> key;
        // Empty once the entry is removed.
        std::optional<T> item;
    };

    // Walks the entries in order, past the slots of removed ones.
    template <class It> struct EntryIterator {
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = decltype(*(std::declval<It>()->item));
        using pointer = std::remove_reference_t<reference>*;

        It it;
        It last;
        auto& operator*() const { return *it->item; }
        auto* operator->() const { return &*it->item; }
        EntryIterator& operator++()
        {
            ++it;
            skipRemoved();
            return *this;
        }
        bool operator==(const EntryIterator& other) const { return it == other.it; }
        void skipRemoved()
        {
            while (it != last && !it->item)
                ++it;
        }
    };

    template <class It> static EntryIterator<It> iterator(It at, It last)
    {
        EntryIterator<It> result{at, last};
        result.skipRemoved();
        return result;
    }

    void removeSlot(size_t index)
    {
        Entry& entry = m_entries[index];
        if (entry.key && m_indexed)
            m_slots.remove(*entry.key);
        entry.item.reset();
        if (m_removed++ == 0)
            m_positions.reset(m_entries.size());
        m_positions.remove(index);
        if (m_removed > m_entries.size() - m_removed)
            compact();
    }

    void append(Entry entry)
    {
        m_entries.push_back(std::move(entry));
        if (m_removed > 0)
            m_positions.append();
        if (!m_indexed && m_entries.size() > kCompared)
            buildIndex();
    }

    void buildIndex()
    {
        m_slots.reserve(qsizetype(m_entries.size()));
        for (size_t index = 0; index < m_entries.size(); ++index)
            if (m_entries[index].item && m_entries[index].key)
                m_slots.insert(*m_entries[index].key, index);
        m_indexed = true;
    }

    // The slot of the entry under key, in any letter case, if one is there.
    std::optional<size_t> slotOfKey(const QString& key) const
    {
        if (m_indexed) {
            const auto it = m_slots.constFind(key);
            return it == m_slots.cend() ? std::nullopt : std::optional<size_t>(*it);
        }
        for (size_t index = 0; index < m_entries.size(); ++index) {
            const Entry& entry = m_entries[index];
            if (entry.item && entry.key && sameKey(*entry.key, key))
                return index;
        }
        return std::nullopt;
    }

    // Drops the empty slots and renumbers the keys, once for many removals.
    void compact()
    {
        std::vector<size_t> moved(m_entries.size());
        size_t kept = 0;
        for (size_t index = 0; index < m_entries.size(); ++index) {
            if (!m_entries[index].item)
                continue;
            moved[index] = kept;
            if (kept != index)
                m_entries[kept] = std::move(m_entries[index]);
            ++kept;
        }
        m_entries.resize(kept);
        for (auto it = m_slots.begin(); it != m_slots.end(); ++it)
            *it = moved[*it];
        m_removed = 0;
    }

    size_t slot(int position) const
    {
        if (position < 1 || position > Count())
            RuntimeError::raise(RuntimeError::SubscriptOutOfRange);
        return slotAt(size_t(position));
    }

    size_t slot(const QVariant& indexKey) const
    {
        if (indexKey.typeId() == QMetaType::QString) {
            const std::optional<size_t> slot = slotOfKey(indexKey.toString());
            if (!slot)
                RuntimeError::raise(RuntimeError::InvalidProcedureCall);
            return *slot;
        }
        bool ok = false;
        const double position = indexKey.toDouble(&ok);
        if (!ok)
            RuntimeError::raise(RuntimeError::TypeMismatch);
        const double rounded = Vb::roundHalfEven(position);
        // Written so that a NaN is out of range too instead of reaching the cast.
        if (!(rounded >= 1 && rounded <= Count()))
            RuntimeError::raise(RuntimeError::SubscriptOutOfRange);
        return slotAt(size_t(rounded));
    }

    size_t slotAt(size_t position) const
    {
        return m_removed == 0 ? position - 1 : m_positions.slotAt(position);
    }

    // The most entries a list without an index of keys holds.
    static constexpr size_t kCompared = 8;

    std::vector<Entry> m_entries;
    // The slot of each key; only once the list has been longer than kCompared.
    QHash<CaseBlindKey, size_t> m_slots;
    bool m_indexed = false;
    // Kept only while some slot is empty.
    size_t m_removed = 0;
    LivePositions m_positions;
};
