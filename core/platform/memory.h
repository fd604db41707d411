#pragma once

// What the program asks of the memory allocator.
namespace vexo {

/// Hands the pages that freed memory left unused back to the system. A worker thread that once read many
/// rows keeps their memory for itself otherwise, and the main thread the holes between what lives on, and a
/// station that runs for months would only grow. It may take a few milliseconds, so it belongs after a large
/// piece of work or in a slow timer, not in a loop.
void GiveBackFreedMemory();

}  // namespace vexo
