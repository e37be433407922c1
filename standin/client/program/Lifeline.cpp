#include "standin/client/program/Lifeline.h"

#include "standin/client/Events.h"

#include <cstdlib>
#include <thread>

namespace standin {
namespace {

/// For the main thread to take the request to quit, unless it waits for an answer that does not come.
constexpr DWORD TIME_TO_QUIT = 1000;

/// Set by the watcher of the lifeline once it has been let go of.
const TOwnedHandle g_Quitting(CreateEventA(nullptr, TRUE, FALSE, nullptr));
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
    SetEvent(g_Quitting.get()); // wakes a dozing main thread, which may have no message queue yet
    PostThreadMessageA(idMainThread, WM_QUIT, 0, 0);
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
    Doze(0);
}

void Doze(DWORD nMilliseconds)
{
    if (WaitForSingleObject(g_Quitting.get(), nMilliseconds) == WAIT_OBJECT_0)
        Die();
}

} // namespace standin
