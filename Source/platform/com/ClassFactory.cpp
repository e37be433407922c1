#include "platform/com/ClassFactory.h"

#include "platform/com/Boundary.h"

HRESULT TClassFactory::CreateInstance(IUnknown* pOuter, REFIID iid, void** ppObject)
{
    if (!ppObject)
        return E_POINTER;
    *ppObject = nullptr;
    if (pOuter && iid != IID_IUnknown)
        return CLASS_E_NOAGGREGATION;
    return AtBoundary([&] { return m_Create(pOuter, iid, ppObject); });
}

HRESULT TClassFactory::LockServer(BOOL fLock)
{
    fLock ? TModuleLock::Lock() : TModuleLock::Unlock();
    return S_OK;
}
