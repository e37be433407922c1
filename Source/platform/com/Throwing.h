#pragma once

// COM calls for code inside a catch frame: a failure is thrown as its bare HRESULT.

#include "platform/com/ComPtr.h"

inline void ThrowIfFailed(HRESULT hr)
{
    if (FAILED(hr))
        throw hr;
}

/// The object as one of its other interfaces.
template <class TInterface>
CComPtr<TInterface> QueryOrThrow(IUnknown* pObject)
{
    CComPtr<TInterface> spInterface;
    ThrowIfFailed(pObject ? pObject->QueryInterface(__uuidof(TInterface), &spInterface) : E_POINTER);
    ThrowIfFailed(spInterface ? S_OK : E_NOINTERFACE);
    return spInterface;
}

/// The object that a property gives. Giving none counts as E_POINTER.
template <class TOwner, class TObject>
CComPtr<TObject> GetOrThrow(TOwner* pOwner, HRESULT (STDMETHODCALLTYPE TOwner::*get)(TObject**))
{
    CComPtr<TObject> spObject;
    ThrowIfFailed((pOwner->*get)(&spObject));
    ThrowIfFailed(spObject ? S_OK : E_POINTER);
    return spObject;
}
