#pragma once

#include <functional>

namespace standin {

/// Runs `work`, which yields the exit code and throws nothing, on a thread of its own, and returns once every other
/// thread of the process has ended too. Under Wine a process that ends while a thread of its own still waits is
/// sometimes killed in its exit, after its work is done; GoogleTest, for one, keeps a thread that waits for the end of
/// the thread that it watches, which here is the work's. A thread that is still running a few seconds after the work
/// is named on the standard output, and the program fails. It is left to run: ending it would hide its fault.
int RunToTheLastThread(const std::function<int()>& work);

} // namespace standin
