/*
 * Counts heap bytes by replacing malloc, calloc, realloc, free and the aligned allocators with
 * versions that forward to glibc's __libc_ entry points and, while g_counting is set, add or
 * subtract each block's usable size; start and stop bracket a count, and stop returns the highest
 * running total reached.
 */
#include "HeapCounter.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <malloc.h>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* pointer);
}

namespace {

std::atomic<bool> g_counting{false};
// Signed: a count may free more than it takes.
std::atomic<long long> g_current{0};
std::atomic<long long> g_peak{0};

void* counted(void* pointer)
{
    if (pointer && g_counting.load(std::memory_order_relaxed)) {
        // Usable size can exceed the size asked for, so the totals are of what the allocator
        // handed out.
        const long long now = g_current += (long long)malloc_usable_size(pointer);
        long long seen = g_peak.load();
        // Raises the peak only when now is higher; a failed exchange reloads seen and retries, so
        // racing threads leave the largest.
        while (now > seen && !g_peak.compare_exchange_weak(seen, now)) {
        }
    }
    return pointer;
}

void uncount(void* pointer)
{
    if (pointer && g_counting.load(std::memory_order_relaxed))
        g_current -= (long long)malloc_usable_size(pointer);
}

} // namespace

namespace HeapCounter {
bool counts()
{
    return true;
}
void start()
{
    g_current.store(0);
    g_peak.store(0);
    g_counting.store(true);
}
std::size_t stop()
{
    g_counting.store(false);
    return std::size_t(g_peak.load());
}
} // namespace HeapCounter

extern "C" {

void* malloc(std::size_t size)
{
    return counted(__libc_malloc(size));
}

void* calloc(std::size_t count, std::size_t size)
{
    return counted(__libc_calloc(count, size));
}

void* realloc(void* pointer, std::size_t size)
{
    // The old block leaves the count before the call, since realloc may free it; when it is kept,
    // the return below counts it again.
    uncount(pointer);
    void* moved = __libc_realloc(pointer, size);
    // A failed realloc keeps the old block.
    return counted(moved || size == 0 ? moved : pointer);
}

void free(void* pointer)
{
    uncount(pointer);
    __libc_free(pointer);
}

void* memalign(std::size_t alignment, std::size_t size)
{
    return counted(__libc_memalign(alignment, size));
}

void* aligned_alloc(std::size_t alignment, std::size_t size)
{
    return counted(__libc_memalign(alignment, size));
}

int posix_memalign(void** result, std::size_t alignment, std::size_t size)
{
    void* pointer = counted(__libc_memalign(alignment, size));
    if (!pointer)
        return ENOMEM;
    *result = pointer;
    return 0;
}

} // extern "C"
