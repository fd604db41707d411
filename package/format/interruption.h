#pragma once

namespace vexo {

/// Turns the signals that ask a process to end into a request, so that a tool can remove its temporary files.
void CatchInterruptions();

/// Throws PackageError once such a signal has arrived. Long loops call this in every round.
void ThrowIfInterrupted();

}  // namespace vexo
