#pragma once

#include <windows.h>

#include <atomic>

/// A thread whose body is `Execute`. A descendant calls `Start` as the last step of its constructor, and `WaitFor`
/// before it gives up anything that the body uses.
class TThread {
public:
    TThread(const TThread&) = delete;
    TThread& operator=(const TThread&) = delete;
    virtual ~TThread();

    /// Only sets the mark; the body ends when it sees fit.
    void Terminate() { m_fTerminated = true; }
    bool Terminated() const { return m_fTerminated; }

    /// Returns once the body has. Meanwhile the caller's windows answer sent messages, which the body may wait for.
    void WaitFor();

protected:
    TThread() = default;

    /// Throws when the system has no thread to give.
    void Start();

    /// What it throws is dropped.
    virtual void Execute() = 0;

private:
    static unsigned __stdcall Run(void* pThread) noexcept;

    HANDLE m_hThread = nullptr;
    std::atomic<bool> m_fTerminated = false;
};
