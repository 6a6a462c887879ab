#include "RandomSource.h"

#include <chrono>

float MersenneRandom::Rnd()
{
    // 24 random bits give every float in [0, 1) on a 2^-24 grid; never 1.0.
    return float(m_engine() >> 40) / float(1u << 24);
}

void MersenneRandom::Randomize()
{
    const uint64_t clock = clockValue();
    if (clock != 0)
        m_engine.seed(m_engine() ^ clock);
}

uint64_t MersenneRandom::clockValue() const
{
    return uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
}

template <> RandomSource& Service<RandomSource>::defaultInstance()
{
    static MersenneRandom instance(uint64_t(std::random_device{}()));
    return instance;
}
