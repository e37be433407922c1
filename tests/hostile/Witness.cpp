#include "tests/hostile/Witness.h"

#include <csignal>
#include <cstdio>

namespace {

constexpr DWORD HANG_TIME = 60'000;

const TWitness* g_pWitness = nullptr;

} // namespace

TWitness::TWitness(std::uint32_t nSeed) : m_nSeed(nSeed), m_pHandler(AddVectoredExceptionHandler(TRUE, OnException))
{
    g_pWitness = this;
    std::signal(SIGABRT, [](int) { g_pWitness->Abort("Failed assertion"); });
}

TWitness::~TWitness()
{
    std::signal(SIGABRT, SIG_DFL);
    RemoveVectoredExceptionHandler(m_pHandler);
    SetEvent(m_hDone);
    m_Watchdog.join();
    CloseHandle(m_hDone);
}

void TWitness::Note(const TRequest& request)
{
    const std::scoped_lock lock(m_Mutex);
    m_Request = request;
    ++m_nRequests;
}

std::string TWitness::Report() const
{
    const std::scoped_lock lock(m_Mutex);
    std::string text = Format("seed %u, request %u, code %u:", m_nSeed, m_nRequests.load(), m_Request.nCode);
    for (const std::uint8_t nByte : m_Request.block)
        text += Format(" %02X", nByte);
    return text;
}

LONG CALLBACK TWitness::OnException(EXCEPTION_POINTERS* pException)
{
    const EXCEPTION_RECORD& record = *pException->ExceptionRecord;
    if ((record.ExceptionCode & ERROR_SEVERITY_ERROR) == ERROR_SEVERITY_ERROR)
        g_pWitness->Abort(Format("Exception 0x%08lX at %p", record.ExceptionCode, record.ExceptionAddress));
    return EXCEPTION_CONTINUE_SEARCH;
}

void TWitness::Abort(const std::string& reason) const
{
    std::fprintf(stderr, "%s; %s\n", reason.c_str(), Report().c_str());
    std::fflush(stderr);
    TerminateProcess(GetCurrentProcess(), 1);
    std::abort();
}

void TWitness::Watch() const
{
    for (unsigned nSeen = m_nRequests; WaitForSingleObject(m_hDone, HANG_TIME) == WAIT_TIMEOUT; nSeen = m_nRequests) {
        if (m_nRequests == nSeen)
            Abort("Hang");
    }
}
