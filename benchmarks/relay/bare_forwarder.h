#pragma once

#include <cstdint>

namespace vexo {

/// What a skilled user would write to pass bytes between two TCP connections, and nothing more, as the
/// least that forwarding can cost: both ends dialled on the loopback address with Nagle's delay off, one wait
/// on both with epoll, and each segment copied by one recv and one send, which makes three system calls for
/// each. Returns when either end closes; stops the program when either cannot be reached.
int RunBareForwarder(std::uint16_t front, std::uint16_t back);

}  // namespace vexo
