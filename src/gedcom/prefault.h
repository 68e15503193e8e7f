// Taking the page faults of large new blocks in several threads at once.
// Internal to the reader.
#pragma once

#include <cstddef>
#include <vector>

namespace potomnik::reading {

// The system's first touch of each memory page of a new large block is slow;
// taken by several threads at once, those page faults cost less time.
void prefault(const void *data, size_t bytes, size_t threads);

// Resizes a large table whose pages are touched by all threads first.
template <class Record>
void makeRoom(std::vector<Record> &table, size_t size, size_t threads)
{
    table.reserve(size);
    prefault(table.data(), size * sizeof(Record), threads);
    table.resize(size);
}

} // namespace potomnik::reading
