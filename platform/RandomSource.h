#pragma once

#include "Service.h"

#include <cstdint>

// The pseudo-random generator: uniform single-precision draws in [0, 1). Randomize mixes the clock
// into the generator's state without restarting its sequence, so draws within one clock tick still
// differ.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float Rnd() = 0;
    virtual void Randomize() = 0;
};

template <> RandomSource& Service<RandomSource>::defaultInstance();

// The generator behind both implementations: a 64-bit state stepped and scrambled per draw
// (SplitMix64). Randomize folds the clock into the state, which is cheap enough to do before
// every draw, as the random orders do.
class MixingRandom : public RandomSource {
public:
    explicit MixingRandom(uint64_t seed) : m_state(seed) {}
    float Rnd() override;
    void Randomize() override;

protected:
    virtual uint64_t clockValue() const;

private:
    uint64_t next();

    uint64_t m_state;
};

// For tests: a fixed seed and a clock that never moves, so every run draws the same sequence.
class SeededRandom : public MixingRandom {
public:
    explicit SeededRandom(uint64_t seed) : MixingRandom(seed) {}

protected:
    uint64_t clockValue() const override { return 0; }
};
