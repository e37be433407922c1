#pragma once

#include "platform/com/ComObject.h"
#include "platform/host/DeviceParameterDialog.h"
#include "plugin/HostObject.h"

/// The device-parameter dialog: the host hands it a device and opens it, and the client edits the parameters.
class TtavoEditParameterUIImpl : public TComObject<IDeviceParameterDialog>, private THostObject {
public:
    HRESULT FinalConstruct() { return Construct(); }

    STDMETHODIMP SetObjects(ULONG cObjects, IUnknown** ppUnkObjects) override;

    /// Works once: the object keeps the emulator until it is destroyed, and so refuses itself.
    STDMETHODIMP ShowModal(HWND hWndParent) override;

protected:
    ~TtavoEditParameterUIImpl() override;

private:
    CComPtr<IUnknown> m_spObject;
};
