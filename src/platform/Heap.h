#pragma once

namespace helvon {

// Asks for huge pages for the first part of the heap. The start fills some forty megabytes, and taking those one small
// page at a time is a third of the wait for the first picture. Call it before any other thread runs. Where the system
// declines, nothing changes.
void ReserveHeap();

}  // namespace helvon
