#include "plugin/tavoDataHandlerImpl.h"

#include "emulator/CdiEmulator.h"
#include "foundation/CodeTexts.h"
#include "hostaccess/LegacyObjectId.h"

namespace {

WideString TextOf(BSTR text)
{
    return text ? text : L"";
}

/// The formats in which the host exchanges product data, of which a client has none. The whole text counts.
bool IsProductFormat(BSTR format)
{
    const std::wstring_view text(format ? format : L"", SysStringLen(format));
    return text == L"vd2" || text == L"vd3";
}

template <class TInterface>
bool Offers(IUnknown* pObject)
{
    CComPtr<TInterface> spInterface;
    return pObject->QueryInterface(__uuidof(TInterface), &spInterface) == S_OK;
}

} // namespace

HRESULT TtavoDataHandlerImpl::FinalConstruct()
{
    return Construct(GRANT_DATA);
}

TtavoDataHandlerImpl::~TtavoDataHandlerImpl()
{
    TRACE_ENTRY_QUIETLY();
}

STDMETHODIMP TtavoDataHandlerImpl::OnAddDevice(IUnknown* pDevice, IUnknown* pCreatedFrom)
{
    return Event(pDevice, [&] {
        if (!pCreatedFrom) {
            TRACE("CreatedFrom == NULL!!, Wenn Aufruf vom UndoManager dann Ok. Funktion beendet mit S_OK");
            return S_OK;
        }
        return Answer([&] {
            const auto spDevice = QueryOrThrow<IDevice>(pDevice);
            const bool fCopied = Offers<IDevice>(pCreatedFrom);
            const bool fFromCatalog = Offers<IDeviceTemplate>(pCreatedFrom);
            const auto copy = [&](TCdiEmulator& cdi) { return cdi.CopyDevice(pCreatedFrom); };
            HRESULT hr = E_UNEXPECTED;
            if (fCopied)
                hr = CallClient(spDevice, "CopyDevice", copy);
            if (fFromCatalog)
                hr = CallClient(spDevice, "CreateDevice", &TCdiEmulator::CreateDevice);
            return hr;
        });
    });
}

STDMETHODIMP TtavoDataHandlerImpl::OnDeleteDevice(IUnknown* pDevice)
{
    const HRESULT hr = Event(pDevice, [&] { return PassDevice(pDevice, "DeleteDevice", &TCdiEmulator::DeleteDevice); });
    // Whatever the result, also when memory has run out: the host reports the device's links next.
    if (pDevice)
        InUse().SetOnDeleteData();
    return hr;
}

STDMETHODIMP TtavoDataHandlerImpl::OnAddAssociation(IAssociation* pAssociation)
{
    return Event(pAssociation,
                 [&] { return PassAssociation(pAssociation, "LinkObjToSubGroup", &TCdiEmulator::LinkObjToSubGroup); });
}

STDMETHODIMP TtavoDataHandlerImpl::OnDeleteAssociation(IAssociation* pAssociation)
{
    return Event(pAssociation, [&] {
        // The host reports the associations of a deleted device after the device, which the client has forgotten by
        // then.
        if (!InUse().CheckOnDelete())
            return S_OK;
        return PassAssociation(pAssociation, "UnlinkObjFromSubGroup", &TCdiEmulator::UnlinkObjFromSubGroup);
    });
}

STDMETHODIMP TtavoDataHandlerImpl::OnAssociationSendChanged(IUnknown*, IUnknown*, IUnknown*)
{
    return RefuseEvent();
}

STDMETHODIMP TtavoDataHandlerImpl::OnGroupAddressChanged(IUnknown*, IUnknown*, IUnknown*)
{
    return RefuseEvent();
}

STDMETHODIMP TtavoDataHandlerImpl::OnExportDevice(IUnknown* pDevice, BSTR format, BSTR directory, SAFEARRAY** ppFiles,
                                                  void*)
{
    return Event(pDevice, [&] {
        if (IsProductFormat(format))
            return S_OK;
        const auto exportDevice = [&](TCdiEmulator& cdi) { return cdi.ExportDevice(ppFiles, TextOf(directory)); };
        return PassDevice(pDevice, "ExportDevice", exportDevice);
    });
}

STDMETHODIMP TtavoDataHandlerImpl::OnImportDevice(IUnknown* pDevice, BSTR format, BSTR directory)
{
    return Event(pDevice, [&] {
        if (IsProductFormat(format))
            return S_OK;
        return PassDevice(pDevice, "ImportDevice",
                          [&](TCdiEmulator& cdi) { return cdi.ImportDevice(TextOf(directory)); });
    });
}

HRESULT TtavoDataHandlerImpl::CallClient(const CComPtr<IDevice>& spDevice, const char* szFunction, const TCdiCall& call)
{
    std::optional<TCdiEmulator> cdi;
    MakeEmulator(cdi, nullptr, spDevice);
    const TCdiReturn eResult = call(*cdi);
    TRACE_LINE("  Cdi->%s(): nResult=0x%08X: '%s'", szFunction, eResult, TextCdiReturn(eResult).c_str());
    return CdiResultToHResult(eResult);
}

HRESULT TtavoDataHandlerImpl::PassDevice(IUnknown* pDevice, const char* szFunction, const TCdiCall& call, TSite site)
{
    return Answer([&] { return CallClient(QueryOrThrow<IDevice>(pDevice), szFunction, call); }, site);
}

HRESULT TtavoDataHandlerImpl::PassAssociation(IAssociation* pAssociation, const char* szFunction,
                                              TLinkFunction function, TSite site)
{
    const auto body = [&] {
        tagLinkInfos link;
        ThrowIfFailed(GetLinkInfos(pAssociation, link));
        return CallClient(link.spDevice, szFunction,
                          [&](TCdiEmulator& cdi) { return (cdi.*function)(link.shObjectNumber, link.lSubGroupId); });
    };
    return Answer(body, site);
}

HRESULT TtavoDataHandlerImpl::GetLinkInfos(IAssociation* pAssociation, tagLinkInfos& link) const
{
    TRACE_ENTRY();
    return Answer([&] {
        const auto spDeviceObject = GetOrThrow(pAssociation, &IAssociation::get_Parent);
        const auto spOwner = GetOrThrow(spDeviceObject.Get(), &IDeviceCommunicationObject::get_Parent);
        link.spDevice = QueryOrThrow<IDevice>(spOwner.Get());

        const auto spObject = GetOrThrow(spDeviceObject.Get(), &IDeviceCommunicationObject::get_CommunicationObject);
        ThrowIfFailed(spObject->get_Number(&link.shObjectNumber));
        TRACE_LINE("%s - shObjectNumber = 0x%04X = %d", TSite().Method().c_str(), link.shObjectNumber,
                   link.shObjectNumber);

        const auto spGroupAddress = GetOrThrow(pAssociation, &IAssociation::get_GroupAddress);
        link.lSubGroupId = GetLegacyObjectId(QueryOrThrow<IDomBaseObject>(spGroupAddress.Get()).Get());
        TRACE_LINE("%s - lSubGroupId = 0x%08X = %d", TSite().Method().c_str(), link.lSubGroupId, link.lSubGroupId);
        return S_OK;
    });
}

/// For the events that no CDI function matches.
HRESULT TtavoDataHandlerImpl::RefuseEvent(TSite site) const
{
    return AtBoundary([&] {
        Tracer().Trace("", site);
        return Answer([]() -> HRESULT { throw E_NOTIMPL; }, site);
    });
}
