#pragma once

#include <functional>

/// Runs `call` with every allocation of the C library on this thread failing: malloc, calloc and realloc, which the
/// C++ run-time's own per-thread storage takes too. The test program links the three wrapped.
void WithoutRunTimeMemory(const std::function<void()>& call);
