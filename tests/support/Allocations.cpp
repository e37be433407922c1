/*
 * Replaces the global operator new and delete with malloc and free, counts the calls of new and
 * makes a chosen one fail. WithFailingAllocation arms this for its own thread, and each operator
 * new then asks FailsNow. The state is shared by the whole process, so two such calls must not
 * overlap or nest.
 */
#include "tests/support/Allocations.h"

#include "standin/host/HostAtWork.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <windows.h>

namespace {

std::atomic<long> nNewCalls = 0;

// The thread whose allocations may fail, and how many more of them succeed first.
std::atomic<DWORD> idFailing = 0;
std::atomic<long> nBeforeFailure = 0;
std::atomic<bool> fFailed = false;

bool FailsNow() noexcept
{
    if (idFailing != GetCurrentThreadId() || standin::THostAtWork::Now())
        return false;
    // With 2 to succeed, the counter reads 2, 1, 0 and the third allocation fails; after that it
    // is negative and the rest succeed. Starting at -1 fails none.
    return nBeforeFailure-- == 0 && !fFailed.exchange(true);
}

void* Allocate(std::size_t nSize) noexcept
{
    ++nNewCalls;
    // malloc(0) may yield null, which would look like a failure.
    return FailsNow() ? nullptr : std::malloc(nSize > 0 ? nSize : 1);
}

void* AllocateOrThrow(std::size_t nSize)
{
    if (void* p = Allocate(nSize))
        return p;
    throw std::bad_alloc();
}

} // namespace

long OperatorNewCalls()
{
    return nNewCalls;
}

bool WithFailingAllocation(long nSucceeding, const std::function<void()>& call)
{
    fFailed = false;
    nBeforeFailure = nSucceeding;
    // Set last, as it is what arms the fault.
    idFailing = GetCurrentThreadId();
    call();
    idFailing = 0;
    return fFailed;
}

// These replace the library's, in the whole test program and the module's code that it links.

void* operator new(std::size_t nSize)
{
    return AllocateOrThrow(nSize);
}

void* operator new[](std::size_t nSize)
{
    return AllocateOrThrow(nSize);
}

void* operator new(std::size_t nSize, const std::nothrow_t&) noexcept
{
    return Allocate(nSize);
}

void* operator new[](std::size_t nSize, const std::nothrow_t&) noexcept
{
    return Allocate(nSize);
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete[](void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
