/*
 * Makes the C allocation functions fail for one chosen thread: the linker leads their callers to
 * the wrappers, which return null there and pass other threads on.
 */
#include "tests/emulator/RunTimeMemory.h"

#include <windows.h>

#include <atomic>
#include <cstddef>

extern "C" {
void* __real_malloc(std::size_t nSize);
void* __real_calloc(std::size_t nCount, std::size_t nSize);
void* __real_realloc(void* p, std::size_t nSize);
}

namespace {

// Zero means that no thread is starved, as Windows gives no thread this id.
std::atomic<DWORD> idStarved = 0;

bool IsStarved()
{
    return idStarved == GetCurrentThreadId();
}

} // namespace

void WithoutRunTimeMemory(const std::function<void()>& call)
{
    struct TStarving {
        TStarving() { idStarved = GetCurrentThreadId(); }
        // The destructor ends the shortage even when the call throws.
        ~TStarving() { idStarved = 0; }
    } starving;
    call();
}

extern "C" {

void* __wrap_malloc(std::size_t nSize)
{
    return IsStarved() ? nullptr : __real_malloc(nSize);
}

void* __wrap_calloc(std::size_t nCount, std::size_t nSize)
{
    return IsStarved() ? nullptr : __real_calloc(nCount, nSize);
}

void* __wrap_realloc(void* p, std::size_t nSize)
{
    return IsStarved() ? nullptr : __real_realloc(p, nSize);
}
}
