#include "standin/client/program/Lifeline.h"

#include "standin/client/Events.h"

#include <atomic>
#include <cstdlib>
#include <thread>

namespace standin {
namespace {

/// For the main thread to take the request to quit, unless it waits for an answer that does not come. Long, for a
/// machine that is busy.
constexpr DWORD TIME_TO_QUIT = 5000;

/// Set by the watcher of the lifeline once it has been let go of: the mark is read at every step, the event awaited.
std::atomic<bool> g_fCut = false;
const TOwnedHandle g_Cut(CreateEventA(nullptr, TRUE, FALSE, nullptr));
/// Set by the main thread once it ends the process.
const TOwnedHandle g_Ending(CreateEventA(nullptr, TRUE, FALSE, nullptr));
std::thread g_Watcher;

[[noreturn]] void EndProcess()
{
    TerminateProcess(GetCurrentProcess(), 0);
    std::abort();
}

void Watch(HANDLE hLifeline, DWORD idMainThread)
{
    const HANDLE awaited[] = {hLifeline, g_Ending.get()};
    if (WaitForMultipleObjects(2, awaited, FALSE, INFINITE) == WAIT_OBJECT_0 + 1)
        return;
    g_fCut = true;
    SetEvent(g_Cut.get());
    PostThreadMessageA(idMainThread, WM_QUIT, 0, 0); // fails before the first window, when the mark is seen instead
    if (WaitForSingleObject(g_Ending.get(), TIME_TO_QUIT) == WAIT_TIMEOUT)
        EndProcess();
}

} // namespace

void Die()
{
    SetEvent(g_Ending.get());
    if (g_Watcher.joinable())
        g_Watcher.join();
    EndProcess();
}

void DieWith(HANDLE hLifeline)
{
    g_Watcher = std::thread(Watch, hLifeline, GetCurrentThreadId());
}

void DieIfCut()
{
    if (g_fCut)
        Die();
}

void Doze(DWORD nMilliseconds)
{
    if (WaitForSingleObject(g_Cut.get(), nMilliseconds) == WAIT_OBJECT_0)
        Die();
}

} // namespace standin
