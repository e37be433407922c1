#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace standin {

/// Runs `work`, which yields the exit code, on a thread of its own, and returns once every other thread of the process
/// has ended too, since under Wine a process that ends while a thread of its own still waits is sometimes killed in its
/// exit. GoogleTest, for one, keeps a thread that waits for the end of the thread that it watches, which here is the
/// work's and so ends. A thread that still runs some seconds after the work is named on the standard output and fails
/// the program; it is left to run, as ending it would hide its fault. What the work throws is printed there too, and
/// fails the program.
int RunToTheLastThread(const std::function<int()>& work);

/// The ids of this process's threads, the caller's among them. Throws when the system cannot list them.
std::vector<DWORD> ThreadsOfThisProcess();

} // namespace standin
