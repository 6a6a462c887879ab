#pragma once

#include "Service.h"

#include <cstdint>
#include <random>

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

// The generator behind both implementations.
class MersenneRandom : public RandomSource {
public:
    explicit MersenneRandom(uint64_t seed) : m_engine(seed) {}
    float Rnd() override;
    void Randomize() override;

protected:
    virtual uint64_t clockValue() const;

private:
    std::mt19937_64 m_engine;
};

// For tests: a fixed seed and a clock that never moves, so every run draws the same sequence.
class SeededRandom : public MersenneRandom {
public:
    explicit SeededRandom(uint64_t seed) : MersenneRandom(seed) {}

protected:
    uint64_t clockValue() const override { return 0; }
};
