/*
 * Hands out the smallest positive number missing from a shared sorted set, under one lock, and
 * erases a number when it is given back.
 */
#include "FileNumbers.h"

#include <mutex>
#include <set>

namespace FileNumbers {
namespace {
std::mutex g_lock;
std::set<int32_t> g_taken;
} // namespace

int32_t take()
{
    const std::lock_guard guard(g_lock);
    int32_t number = 1;
    // Sorted walk: with {1,2,4} taken, it stops at 3.
    for (int32_t taken : g_taken) {
        if (taken != number)
            break;
        ++number;
    }
    g_taken.insert(number);
    return number;
}

void giveBack(int32_t number)
{
    const std::lock_guard guard(g_lock);
    g_taken.erase(number);
}

} // namespace FileNumbers
