#pragma once

#include <new>
#include <objbase.h>

/// Runs the body of an export or a COM method that has no log to write to: no exception reaches the host.
template <class TBody>
HRESULT AtBoundary(const TBody& body) noexcept
{
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

/// Runs `body`. What it throws goes to `report`, which runs in the catch block and yields the result.
template <class TBody, class TReport>
HRESULT Catching(const TBody& body, const TReport& report)
{
    try {
        return body();
    } catch (...) {
        return report();
    }
}
