#pragma once
// Completion state of an asynchronous operation.

namespace platform {

// None while running, then Succeeded or Failed.
enum class AsyncStatus { None, Succeeded, Failed };

} // namespace platform
