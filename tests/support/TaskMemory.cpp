#include "tests/support/TaskMemory.h"

#include "platform/com/ComObject.h"
#include "platform/com/Throwing.h"

extern "C" void __cdecl SetOaNoCache();

namespace {

struct TBlockCounter : TComObject<IMallocSpy> {
    std::atomic<long> nBlocks = 0;

    STDMETHODIMP_(void*) PostAlloc(void* p) override
    {
        nBlocks += p != nullptr;
        return p;
    }

    STDMETHODIMP_(void*) PreFree(void* p, BOOL fSpied) override
    {
        nBlocks -= p && fSpied;
        return p;
    }

    STDMETHODIMP_(SIZE_T) PreAlloc(SIZE_T nSize) override { return nSize; }
    STDMETHODIMP_(void) PostFree(BOOL) override {}
    STDMETHODIMP_(SIZE_T) PreRealloc(void* p, SIZE_T nSize, void** pp, BOOL) override { return *pp = p, nSize; }
    STDMETHODIMP_(void*) PostRealloc(void* p, BOOL) override { return p; }
    STDMETHODIMP_(void*) PreGetSize(void* p, BOOL) override { return p; }
    STDMETHODIMP_(SIZE_T) PostGetSize(SIZE_T nSize, BOOL) override { return nSize; }
    STDMETHODIMP_(void*) PreDidAlloc(void* p, BOOL) override { return p; }
    STDMETHODIMP_(int) PostDidAlloc(void*, BOOL, int fActual) override { return fActual; }
    STDMETHODIMP_(void) PreHeapMinimize() override {}
    STDMETHODIMP_(void) PostHeapMinimize() override {}
};

CComPtr<TBlockCounter> StartCounting()
{
    // The cache would keep freed BSTRs from the allocator.
    SetOaNoCache();
    auto spCounter = MakeComObject<TBlockCounter>();
    ThrowIfFailed(CoRegisterMallocSpy(spCounter.Get()));
    // Wine crashes when the first thing that a spy sees is a block being freed.
    CoTaskMemFree(CoTaskMemAlloc(1));
    return spCounter;
}

} // namespace

long TaskMemoryBlocks()
{
    static const CComPtr<TBlockCounter> spCounter = StartCounting();
    return spCounter->nBlocks;
}
