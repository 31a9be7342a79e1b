// The largest single allocation of the program, to show that claims in a file's header
// do not turn into allocations. LargestAllocation.cpp replaces the global operator new
// and delete of the program that links it; they live in their own file so that no
// caller sees their bodies.
#ifndef SMF_TEST_LARGESTALLOCATION_H
#define SMF_TEST_LARGESTALLOCATION_H

#include <cstddef>

namespace smftest {

// The largest size asked of operator new since the last reset.
std::size_t largestAllocation();
void resetLargestAllocation();

} // namespace smftest

#endif
