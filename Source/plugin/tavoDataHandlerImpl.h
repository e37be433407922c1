#pragma once

#include "platform/com/Boundary.h"
#include "platform/com/ComObject.h"
#include "platform/host/DataPluginEvents.h"
#include "platform/host/DeviceModel.h"
#include "plugin/HostObject.h"
#include "plugin/Identifiers.h"

class TCdiEmulator;

/// The data handler: passes what happens to a device in the host's project on to the device's client.
class TtavoDataHandlerImpl
    : public TComObject<ItavoDataHandler, IDataPluginDeviceEvent, IDataPluginDeviceGroupCommunicationEvent,
                        IDataPluginDeviceImportExportEvent>,
      private THostObject {
public:
    HRESULT FinalConstruct();
    ~TtavoDataHandlerImpl() override;

    STDMETHODIMP OnAddDevice(IUnknown* pDevice, IUnknown* pCreatedFrom) override;
    STDMETHODIMP OnDeleteDevice(IUnknown* pDevice) override;

    STDMETHODIMP OnAddAssociation(IAssociation* pAssociation) override;
    STDMETHODIMP OnDeleteAssociation(IAssociation* pAssociation) override;
    STDMETHODIMP OnAssociationSendChanged(IUnknown*, IUnknown*, IUnknown*) override;
    STDMETHODIMP OnGroupAddressChanged(IUnknown*, IUnknown*, IUnknown*) override;

    STDMETHODIMP OnExportDevice(IUnknown* pDevice, BSTR format, BSTR directory, SAFEARRAY** ppFiles, void*) override;
    STDMETHODIMP OnImportDevice(IUnknown* pDevice, BSTR format, BSTR directory) override;

private:
    using TCdiCall = std::function<TCdiReturn(TCdiEmulator&)>;
    using TLinkFunction = TCdiReturn (TCdiEmulator::*)(std::int16_t, std::int32_t);

    /// An association as the client knows it.
    struct tagLinkInfos {
        CComPtr<IDevice> spDevice;
        SHORT shObjectNumber = 0;
        std::int32_t lSubGroupId = 0;
    };

    /// The outer frame of an event: its entry line, and E_UNEXPECTED without the object that it is about. Whatever
    /// the body does, also running out of memory, ends in a result.
    template <class TBody>
    HRESULT Event(const void* pObject, const TBody& body, TSite site = {}) const
    {
        return AtBoundary([&] {
            Tracer().Trace("", site);
            return pObject ? body() : E_UNEXPECTED;
        });
    }

    /// Runs a method's body in the catch frame and writes the exit line.
    template <class TBody>
    HRESULT Answer(const TBody& body, TSite site = {}) const
    {
        return TraceResult(Guarded(body, site), site);
    }

    HRESULT CallClient(const CComPtr<IDevice>& spDevice, const char* szFunction, const TCdiCall& call);
    HRESULT PassDevice(IUnknown* pDevice, const char* szFunction, const TCdiCall& call, TSite site = {});
    HRESULT PassAssociation(IAssociation* pAssociation, const char* szFunction, TLinkFunction function,
                            TSite site = {});
    HRESULT GetLinkInfos(IAssociation* pAssociation, tagLinkInfos& link) const;
    HRESULT RefuseEvent(TSite site = {}) const;
};
