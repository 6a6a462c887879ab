#include "RandomOrder.h"

#include "RandomSource.h"
#include "VbConvert.h"

#include <QVarLengthArray>
#include <algorithm>
#include <cmath>

namespace RandomOrder {

namespace {
constexpr qsizetype kOnStack = 64;
} // namespace

void returnRandom(std::vector<int16_t>& result, int16_t n)
{
    if (n <= 0)
        return;
    // The rank counter runs to n + 1, which must still fit 16 bits.
    Vb::checkedInt16(int64_t(n) + 1);
    result.assign(size_t(n), 0);
    // A question's answers and a list's items are a few: their draws and order stay on the stack.
    QVarLengthArray<float, kOnStack> draws(n);
    RandomSource& random = Service<RandomSource>::get();
    for (float& draw : draws) {
        random.Randomize();
        draw = random.Rnd();
    }
    // Rank k goes to the k-th smallest draw, the lower index first among equal draws: picking the
    // smallest unused draw n times over, in one sort. Only a draw below 1.0 is ever picked; once
    // those are used up, every rank left goes to index 0, which so keeps the last one, n.
    QVarLengthArray<int16_t, kOnStack> order;
    order.reserve(n);
    for (int16_t i = 0; i < n; ++i)
        if (draws[i] < 1.0f)
            order.push_back(i);
    std::sort(order.begin(), order.end(), [&](int16_t a, int16_t b) {
        const float drawA = draws[a];
        const float drawB = draws[b];
        return drawA < drawB || (drawA == drawB && a < b);
    });
    int16_t rank = 0;
    for (int16_t i : order)
        result[size_t(i)] = ++rank;
    if (rank < n)
        result[0] = n;
}

int16_t returnRandomNumber(int16_t& lower, int16_t& upper)
{
    const int16_t last = upper;
    lower = Vb::checkedInt16(int64_t(lower) - 1);
    upper = Vb::checkedInt16(int64_t(upper) + 1);
    const double r = Service<RandomSource>::get().Rnd();
    const double drawn = std::floor(double(lower - upper + 1) * r + upper);
    return Vb::checkedInt16(int64_t(std::min(drawn, double(last))));
}

} // namespace RandomOrder
