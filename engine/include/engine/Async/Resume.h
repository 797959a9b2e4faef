#pragma once

#include <coroutine>

namespace Engine::Detail
{
// Resumes a suspended coroutine. Completions that happen inside it queue their continuations here, and they run
// one after another in this loop before Resume returns, so long await chains never deepen the stack.
void Resume(std::coroutine_handle<> handle);
// Runs a continuation: queued in the innermost Resume loop when there is one, else resumed at once.
void ScheduleContinuation(std::coroutine_handle<> handle);
} // namespace Engine::Detail

namespace Engine::Detail
{
// Destroys a suspended frame that can never be resumed (once, even when a teardown cascades back to it).
void DestroySuspended(std::coroutine_handle<> handle);
} // namespace Engine::Detail
