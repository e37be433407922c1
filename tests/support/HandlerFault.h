#pragma once

// Memory that runs out inside one handler of the server window, on whichever thread the window runs.

#include <windows.h>

#include <atomic>
#include <functional>
#include <thread>

/// The server window's timers take the ids that follow those of its controls, in the order of their declaration.
enum TServerTimer { stStartUp, stScanner, stShellExecute, stLaufzeit };

/// While it lives, every run of a chosen message of the server window fails its allocation after the first
/// `nSucceeding`, on the window's own thread. A run is the whole handling of the message, nested loops included.
/// Only one may live at a time.
class THandlerFault {
public:
    /// Chooses a message by its number and wParam; `timers` yields the id of a timer of the window.
    using TPick = std::function<bool(UINT uMsg, WPARAM wParam, const std::function<UINT_PTR(TServerTimer)>& timers)>;

    /// Watches for the server window of the calling thread, or with `fAnyThread` of any thread of the process.
    /// A window of another thread is found by looking, so its first messages may pass unpicked.
    THandlerFault(long nSucceeding, TPick pick, bool fAnyThread = false);
    ~THandlerFault();
    THandlerFault(const THandlerFault&) = delete;
    THandlerFault& operator=(const THandlerFault&) = delete;

    /// The runs that have been chosen, and whether an allocation has failed in one of them.
    int Runs() const { return m_nRuns; }
    bool HasFailed() const { return m_fFailed; }

    /// Picks the ticks of one timer, those at which `when` holds if it is given.
    static TPick Timer(TServerTimer eTimer, const std::function<bool()>& when = {});

    /// Picks every message of that number.
    static TPick Message(UINT uPicked);

private:
    static LRESULT CALLBACK Subclass(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK SeeSentMessage(int nCode, WPARAM wParam, LPARAM lParam);
    void Take(HWND hWnd);
    void Look();
    static BOOL CALLBACK LookAt(HWND hWnd, LPARAM lFault);

    long m_nSucceeding;
    TPick m_Pick;
    HHOOK m_hHook = nullptr;
    std::atomic<HWND> m_hWndServer = nullptr;
    int m_nDepth = 0;
    std::atomic<int> m_nRuns = 0;
    std::atomic<bool> m_fFailed = false;
    std::atomic<bool> m_fStop = false;
    std::jthread m_Looker;
};
