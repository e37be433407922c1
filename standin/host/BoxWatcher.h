#pragma once

#include "platform/classlib/Strings.h"

#include <windows.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace standin {

/// A detail box or a message box, as the user saw it.
struct TBox {
    AnsiString Caption;
    AnsiString Message;
    /// Empty for a message box.
    AnsiString Details;
};

/// The user who reads every box and closes it: while it lives, no box of this process waits for a person,
/// whichever thread or module shows it. A box is on the list before the call that shows it returns.
/// Only one watcher may live at a time.
class TBoxWatcher {
public:
    /// Runs on the watcher's own thread while the box is open; the box is closed when it returns.
    using THook = std::function<void(const TBox& box, HWND hWndBox)>;

    explicit TBoxWatcher(THook hook = {});
    ~TBoxWatcher();

    /// Replaces the hook, for the boxes to come.
    void SetHook(THook hook);

    /// From now on the boxes of that process are read and closed too.
    void WatchAlso(DWORD idProcess) { m_idOther = idProcess; }

    /// In the order of their appearance.
    std::vector<TBox> Boxes() const;
    std::vector<AnsiString> Messages() const;

    void Clear();

private:
    void Watch();
    void Attend(HWND hWnd);
    /// Yields the hook, which must run without the lock.
    THook Record(const TBox& box);

    mutable std::mutex m_Mutex;
    THook m_Hook;
    std::vector<TBox> m_Boxes;
    std::atomic<DWORD> m_idOther = GetCurrentProcessId();
    std::atomic<bool> m_fStop = false;
    std::thread m_Thread;
};

} // namespace standin
