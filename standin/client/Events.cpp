/*
 * Makes or opens the event and the mutex of one client executable; both sides reach the same
 * objects because the names come from its path.
 */
#include "standin/client/Events.h"

#include <algorithm>

namespace standin {
namespace {

std::string ObjectName(std::string executable, const char* szRole)
{
    // A backslash in an object name would be read as a namespace, and names heed case where paths
    // do not. So "C:\T\A.exe" gives "c:/t/a.exe:signal".
    std::ranges::replace(executable, '\\', '/');
    CharLowerA(executable.data());
    return executable + szRole;
}

} // namespace

TClientEvents::TClientEvents(const std::string& executable)
    : Signal(CreateEventA(nullptr, FALSE, FALSE, ObjectName(executable, ":signal").c_str())),
      Lifeline(CreateMutexA(nullptr, FALSE, ObjectName(executable, ":lifeline").c_str()))
{
}

} // namespace standin
