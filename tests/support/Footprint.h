#pragma once

// What this process holds of the system, for finding out what a call has left behind.

#include <cstddef>

/// The bytes in use on all heaps, which the module shares with the test.
std::size_t HeapBytes();

std::size_t CountThreadsOfThisProcess();

std::size_t CountFreeTlsIndexes();

/// Top-level and message-only ones, without those that input method and COM give a thread.
std::size_t CountWindowsOfThisProcess();
