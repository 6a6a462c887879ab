#include "RandomSource.h"

#include <random>
#include <time.h>

namespace {
uint64_t scramble(uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

uint64_t MixingRandom::next()
{
    m_state += 0x9E3779B97F4A7C15ull;
    return scramble(m_state);
}

float MixingRandom::Rnd()
{
    // 24 random bits give every float in [0, 1) on a 2^-24 grid; never 1.0.
    return float(next() >> 40) / float(1u << 24);
}

void MixingRandom::Randomize()
{
    m_state ^= scramble(clockValue());
}

// The clock at the kernel's tick, read from memory the kernel updates: a reading for every draw
// of a long shuffle must not cost a trip to the hardware clock, and a tick is finer than the
// timer the re-seeding was made for.
uint64_t MixingRandom::clockValue() const
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return uint64_t(now.tv_sec) * 1000000000u + uint64_t(now.tv_nsec);
}

template <> RandomSource& Service<RandomSource>::defaultInstance()
{
    static MixingRandom instance(uint64_t(std::random_device{}()));
    return instance;
}
