/*
 * On Linux, prefaults the whole pages of a block in parallel through madvise; elsewhere it does
 * nothing.
 */
#include "gedcom/prefault.h"

#include "gedcom/parallel.h"

#include <QtGlobal>

#include <cstdint>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace potomnik::reading {

void prefault(const void *data, size_t bytes, size_t threads)
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    constexpr uintptr_t page = 4096;
    // Rounds begin up and end down to whole pages. For example, data 0x1010 with 0x5000 bytes
    // gives 0x2000 to 0x6000, which is 4 pages.
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(data) + page - 1) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + bytes) & ~(page - 1);
    if (threads > 1 && end > begin + threads * page) {
        const uintptr_t pages = (end - begin) / page;
        inParallel(threads, [&](size_t k) {
            // With 4 pages and 3 threads, the bounds are pages 0, 1, 2 and 4.
            const uintptr_t from = begin + pages * k / threads * page;
            const uintptr_t to = begin + pages * (k + 1) / threads * page;
            madvise(reinterpret_cast<void *>(from), to - from, MADV_POPULATE_WRITE);
        });
    }
#else
    Q_UNUSED(data);
    Q_UNUSED(bytes);
    Q_UNUSED(threads);
#endif
}

} // namespace potomnik::reading
