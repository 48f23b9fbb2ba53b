#pragma once
// Counts the heap allocations of the whole benchmark program (operator new replaced in
// alloc_count.cpp), so that a benchmark can report how many a piece of work makes.
#include <cstdint>

namespace bench {

// Allocations made so far by this program.
std::uint64_t allocations();

}  // namespace bench
