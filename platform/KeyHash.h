#pragma once

#include <QStringView>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The hash of the engine's text keys. Test IDs are a few characters long, and Qt's hash of so
// short a text costs ten times that of a long one; this one reads a short key in two overlapping
// words and mixes them with one wide multiplication. Keys come from test files, which are outside
// input, so the hash is seeded with a value drawn once per process: a file made to collide under
// one seed does not collide under another.
namespace KeyHash {

namespace detail {

inline uint64_t mix(uint64_t a, uint64_t b)
{
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    return uint64_t(product) ^ uint64_t(product >> 64);
}

template <class Word> inline uint64_t read(const char* at)
{
    Word word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

constexpr uint64_t kLength = 0x9e3779b97f4a7c15ull;
constexpr uint64_t kFirst = 0xa0761d6478bd642full;
constexpr uint64_t kSecond = 0xe7037ed1a0b428dbull;
constexpr uint64_t kFinal = 0x8ebc6af09c88c6e3ull;

} // namespace detail

// The hash of text under seed.
inline size_t hash(QStringView text, uint64_t seed)
{
    using namespace detail;
    const char* at = reinterpret_cast<const char*>(text.utf16());
    size_t length = size_t(text.size()) * sizeof(char16_t);
    uint64_t state = seed ^ (length * kLength);
    while (length > 16) {
        state = mix(read<uint64_t>(at) ^ state ^ kFirst, read<uint64_t>(at + 8) ^ state ^ kSecond);
        at += 16;
        length -= 16;
    }
    // The last 2 to 16 bytes, in two words that overlap when fewer than 16 are left; the length
    // taken into the state tells the overlaps of different lengths apart.
    uint64_t first = 0;
    uint64_t second = 0;
    if (length >= 8) {
        first = read<uint64_t>(at);
        second = read<uint64_t>(at + length - 8);
    } else if (length >= 4) {
        first = read<uint32_t>(at);
        second = read<uint32_t>(at + length - 4);
    } else if (length > 0) {
        first = read<uint16_t>(at);
    }
    return size_t(mix(mix(first ^ state ^ kFirst, second ^ state ^ kSecond), state ^ kFinal));
}

uint64_t drawSeed();

// This process's seed, drawn from the system's random source on first use.
inline uint64_t processSeed()
{
    static const uint64_t seed = drawSeed();
    return seed;
}

// The hash of text under this process's seed.
inline size_t hash(QStringView text) { return hash(text, processSeed()); }

} // namespace KeyHash
