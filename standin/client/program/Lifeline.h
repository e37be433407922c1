#pragma once

#include <windows.h>

// How the client's process ends: from its main thread, once the other thread has ended, since under Wine a process
// that ends while another thread of its own still waits is sometimes killed in its exit.

namespace standin {

/// Ends the process as if it had been killed. Only the main thread calls it.
[[noreturn]] void Die();

/// Lets the process die as soon as the controlling side lets go of the lifeline, or has gone. The main thread is asked
/// to quit and does nothing else from then on; should it not come, being stuck in a send, the process ends without it.
void DieWith(HANDLE hLifeline);

/// Where the main thread would take a message or a step: a client whose lifeline has gone does nothing more.
void DieIfCut();

/// Sleeps for that long, or dies as soon as the lifeline has gone.
void Doze(DWORD nMilliseconds);

} // namespace standin
