#pragma once

#include <memory>
#include <string>
#include <windows.h>

namespace standin {

struct TCloseHandle {
    void operator()(HANDLE hObject) const { CloseHandle(hObject); }
};
using TOwnedHandle = std::unique_ptr<void, TCloseHandle>;

/// How the controlling side reaches the processes of one client executable. Either side may make them first.
struct TClientEvents {
    explicit TClientEvents(const std::string& executable);

    /// Lets one `AwaitSignal` step pass.
    TOwnedHandle Signal;
    /// Held by the controlling side. A client dies as soon as it can take it, so none outlives a crashed test.
    TOwnedHandle Lifeline;
};

} // namespace standin
