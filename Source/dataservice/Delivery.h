#pragma once

#include "platform/com/ComPtr.h"

/// The result of a call from which any success code will do, as long as it has given its object: S_OK or a failure.
template <class TObject>
HRESULT Delivery(HRESULT hr, const CComPtr<TObject>& spObject)
{
    if (FAILED(hr))
        return hr;
    return spObject ? S_OK : E_POINTER;
}
