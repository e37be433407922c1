#pragma once

#include "platform/com/ComPtr.h"

/// `callee(arguments)`, except that S_OK without an object in an out argument `&sp` becomes S_FALSE, so that
/// nothing is ever called on a null pointer.
#define CALL_FOR_OBJECT(callee, ...)                                                                                   \
    CallForObject([&](auto&... passed) -> HRESULT { return callee(passed...); } __VA_OPT__(, ) __VA_ARGS__)

template <class TArgument>
bool IsUndelivered(const TArgument&)
{
    return false;
}

template <class TPointer>
bool IsUndelivered(Microsoft::WRL::Details::ComPtrRef<TPointer> out)
{
    return *out == nullptr;
}

template <class TCall, class... TArgs>
HRESULT CallForObject(const TCall& call, TArgs&&... args)
{
    const HRESULT hr = call(args...);
    return hr == S_OK && (IsUndelivered(args) || ...) ? S_FALSE : hr;
}
