#pragma once

// What the program asks of the memory allocator.
namespace vexo {

/// Hands the pages that freed memory left unused back to the system. A worker thread that once read many
/// rows keeps their memory for itself otherwise, and a station that runs for months would only grow. It
/// takes a moment, so it belongs after a large piece of work, not in a loop.
void GiveBackFreedMemory();

}  // namespace vexo
