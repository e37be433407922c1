#pragma once

#include "tests/hostile/Generator.h"

#include <mutex>
#include <thread>

/// While it lives, a fault of the processor or a minute without a new request ends the test with the seed and the
/// request. It sees a fault ahead of every handler, since the system swallows those inside a window procedure.
class TWitness {
public:
    explicit TWitness(std::uint32_t nSeed);
    ~TWitness();

    void Note(const TRequest& request);

    /// "seed 1, request 17, code 2101: 6F 00 00 00"
    std::string Report() const;

private:
    static LONG CALLBACK OnException(EXCEPTION_POINTERS* pException);
    [[noreturn]] void Abort(const std::string& reason) const;
    void Watch() const;

    const std::uint32_t m_nSeed;
    mutable std::recursive_mutex m_Mutex;
    TRequest m_Request;
    std::atomic<unsigned> m_nRequests = 0;
    const HANDLE m_hDone = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    void* m_pHandler;
    std::thread m_Watchdog{[this] { Watch(); }};
};
