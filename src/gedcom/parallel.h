// Work shared among threads while a file is read. Internal to the reader.
#pragma once

#include <cstddef>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace potomnik::reading {

// Runs work(k) for k = 0 .. count-1, each on its own thread but the first,
// which runs on the calling thread. When work fails, the failure of the lowest
// k is thrown again once every thread has finished.
template <class Work>
void inParallel(size_t count, Work work)
{
    std::vector<std::exception_ptr> failures(count);
    const auto guarded = [&](size_t k) {
        try {
            work(k);
        } catch (...) {
            failures[k] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    for (size_t k = 1; k < count; ++k) {
        try {
            threads.emplace_back(guarded, k);
        } catch (const std::system_error &) {
            guarded(k); // no thread to be had: the work is done here
        }
    }
    guarded(0);
    for (std::thread &t : threads)
        t.join();
    for (const std::exception_ptr &failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

} // namespace potomnik::reading
