#include "RandomOrder.h"

#include "RandomSource.h"
#include "VbConvert.h"

#include <cmath>

namespace RandomOrder {

void returnRandom(std::vector<int16_t>& result, int16_t n, const Smallest& smallest)
{
    if (n <= 0)
        return;
    // The rank counter runs to n + 1, which must still fit 16 bits.
    Vb::checkedInt16(int64_t(n) + 1);
    result.assign(size_t(n), 0);
    std::vector<float> draws(static_cast<size_t>(n));
    RandomSource& random = Service<RandomSource>::get();
    for (float& draw : draws) {
        random.Randomize();
        draw = random.Rnd();
    }
    for (int16_t rank = 1; rank <= n; ++rank) {
        const int16_t i = smallest(draws);
        result[size_t(i)] = rank;
        draws[size_t(i)] = 1.0f;
    }
}

int16_t getSmallest(const std::vector<float>& draws)
{
    // The scan uses 16-bit indexes.
    Vb::checkedInt16(int64_t(draws.size()) - 1);
    float minimum = 1.0f;
    size_t smallest = 0;
    for (size_t i = 0; i < draws.size(); ++i) {
        if (draws[i] < minimum) {
            minimum = draws[i];
            smallest = i;
        }
    }
    return int16_t(smallest);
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
