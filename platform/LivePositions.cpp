#include "LivePositions.h"

namespace {
std::size_t lowBit(std::size_t i)
{
    return i & (~i + 1);
}
} // namespace

void LivePositions::reset(std::size_t count)
{
    m_tree.assign(count + 1, 0);
    for (std::size_t i = 1; i <= count; ++i)
        m_tree[i] = lowBit(i);
}

void LivePositions::append()
{
    if (m_tree.empty())
        m_tree.push_back(0);
    // The new node counts itself and the nodes below it that it covers.
    const std::size_t node = m_tree.size();
    std::size_t count = 1;
    for (std::size_t child = node - 1; child > node - lowBit(node); child -= lowBit(child))
        count += m_tree[child];
    m_tree.push_back(count);
}

void LivePositions::remove(std::size_t slot)
{
    for (std::size_t i = slot + 1; i < m_tree.size(); i += lowBit(i))
        --m_tree[i];
}

std::size_t LivePositions::slotAt(std::size_t position) const
{
    if (m_tree.empty())
        return 0;
    const std::size_t nodes = m_tree.size() - 1;
    std::size_t step = 1;
    while (step * 2 <= nodes)
        step *= 2;
    // Descends to the last node whose prefix holds fewer live slots than position.
    std::size_t node = 0;
    for (; step > 0; step /= 2) {
        if (node + step <= nodes && m_tree[node + step] < position) {
            node += step;
            position -= m_tree[node];
        }
    }
    return node;
}
