#include "hostaccess/Locator.h"

CComPtr<ILegacyEtsObjectLocator> LocatorOf(const CComPtr<IDevice>& spDevice)
{
    CComPtr<IDomRoot> spRoot;
    CComPtr<ILegacyEtsObjectLocator> spLocator;
    if (CALL_FOR_OBJECT(spDevice->get_DomRoot, &spRoot) != S_OK || FAILED(spRoot.As(&spLocator)))
        return nullptr;
    return spLocator;
}
