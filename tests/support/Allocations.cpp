#include "tests/support/Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> nNewCalls = 0;

} // namespace

long OperatorNewCalls()
{
    return nNewCalls;
}

// These replace the library's, in the whole test program and the module's code that it links.

void* operator new(std::size_t nSize)
{
    ++nNewCalls;
    if (void* p = std::malloc(nSize > 0 ? nSize : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
