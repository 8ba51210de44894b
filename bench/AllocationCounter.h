#pragma once
// Counts heap allocations made through operator new in this process, so a
// benchmark can report (and refuse) allocations on a path that must make none.

#include <cstdint>

namespace bench {
uint64_t AllocationCount();
}
