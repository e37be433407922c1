#include "hostaccess/DazUToCdiConverter.h"

/// The links of a sub group lead to any device of the project, and the client will ask for their ends by id next.
HRESULT TDazUToCdiConverter::StorePathsOf(const CComPtr<IAssociation>& spAssociation, TSite site)
{
    CComPtr<IDeviceCommunicationObject> spDevComObj;
    const HRESULT hr = CALL_FOR_OBJECT(spAssociation->get_Parent, &spDevComObj);
    PASS_UNLESS_OK(Tracer().Check(hr, "_spAssociation->get_Parent", site));

    CComPtr<IDomRoot> spRoot;
    CComBSTR path;
    RETURN_UNLESS_OK_AT(site, m_spDevice->get_DomRoot, &spRoot);
    RETURN_UNLESS_OK_AT(site, spDevComObj->get_Path, spRoot.Get(), &path);
    AddObjectPath(GetCOMId(spDevComObj), path.Wide());

    CComPtr<IDevice> spDevice;
    RETURN_UNLESS_OK_AT(site, spDevComObj->get_Parent, &spDevice);
    RETURN_UNLESS_OK_AT(site, spDevice->get_Path, spRoot.Get(), &path);
    AddObjectPath(GetCOMId(spDevice), path.Wide());
    return S_OK;
}

/// The path that was stored first stays.
void TDazUToCdiConverter::AddObjectPath(LONG lId, const WideString& path)
{
    m_mapObjectPath.try_emplace(lId, path);
}

const WideString* TDazUToCdiConverter::FindObjectPath(LONG lId) const
{
    const auto entry = m_mapObjectPath.find(lId);
    return entry == m_mapObjectPath.end() ? nullptr : &entry->second;
}

/// Null, without a log line, when no path is stored for the id or the host finds nothing there.
CComPtr<IDomBase> TDazUToCdiConverter::FindObjectByPath(LONG lId) const
{
    const WideString* pPath = FindObjectPath(lId);
    CComPtr<IDomRoot> spRoot;
    if (!pPath || CALL_FOR_OBJECT(m_spDevice->get_DomRoot, &spRoot) != S_OK)
        return nullptr;

    CComPtr<IDomBase> spObject;
    if (spRoot->GetObjectFromPath(CComBSTR(*pPath).Get(), &spObject) != S_OK)
        return nullptr;
    return spObject;
}
