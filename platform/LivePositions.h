#pragma once

#include <cstddef>
#include <vector>

// The positions of the live slots of a list that leaves removed entries in place: slot s (from 0)
// holds the entry at position p (from 1) when p - 1 live slots come before it. Taking a slot out
// and finding the slot of a position each cost the logarithm of the slot count (a binary indexed
// tree of live counts), so that removing entries one by one stays well below the square of the
// list's length.
class LivePositions {
public:
    // Starts over with count slots, every one live.
    void reset(std::size_t count);
    // Adds a live slot after the last one.
    void append();
    // Takes a live slot out.
    void remove(std::size_t slot);
    // The slot of the live entry at position (1 to the live count).
    std::size_t slotAt(std::size_t position) const;

private:
    // m_tree[i] (from 1) counts the live slots i - lowbit(i) to i - 1. Empty, as no slots, until
    // first used: every keyed list has positions, and few lists ever remove an entry.
    std::vector<std::size_t> m_tree;
};
