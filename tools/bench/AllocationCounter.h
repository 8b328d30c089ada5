#pragma once
// Counts every allocation of the benchmark process, to show frames that allocate nothing.

namespace bench {
long AllocationCount();
}
