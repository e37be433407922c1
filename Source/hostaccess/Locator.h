#pragma once

#include "hostaccess/Items.h"
#include "platform/host/ObjectModel.h"

/// The object locator of the device's host; null when it has none.
CComPtr<ILegacyEtsObjectLocator> LocatorOf(const CComPtr<IDevice>& spDevice);

/// Every success code of the locator, S_FALSE too, ends the search. After a failure it goes on without a log line.
template <class TObject>
TOutcome AskLocator(const CComPtr<IDevice>& spDevice, LONG lId, CComPtr<TObject>& spFound)
{
    const CComPtr<ILegacyEtsObjectLocator> spLocator = LocatorOf(spDevice);
    if (!spLocator)
        return GoOn;

    CComPtr<TObject> spLocated;
    const HRESULT hr = CALL_FOR_OBJECT(spLocator->LocateObject, nullptr, TObjectKind<TObject>::value, lId,
                                       __uuidof(TObject), &spLocated);
    if (FAILED(hr))
        return GoOn;
    spFound = spLocated;
    return hr;
}
