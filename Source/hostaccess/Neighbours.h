#pragma once

#include "hostaccess/Items.h"
#include "platform/host/ObjectModel.h"

/// The devices of the collection that holds a device, itself included: the last place to look for an id.
/// Logs under the name of the method that made it.
class TNeighbours {
public:
    TNeighbours(TTracer tracer, const CComPtr<IDevice>& spDevice, TSite site = {})
        : m_Tracer(tracer), m_spDevice(spDevice), m_Site(site)
    {
    }

    TOutcome ScanDevices(const char* szCallText, const TVisitor<IDevice>& visit) const;

    // Both answer S_FALSE when no visit has an outcome.
    HRESULT FindObject(const TVisitor<IDeviceCommunicationObject>& visit) const;
    HRESULT FindParameter(const char* szCollectionName, const TVisitor<IDeviceParameter>& visit) const;

private:
    HRESULT FindInDevices(const TVisitor<IDevice>& visit) const;
    const TTracer& Tracer() const { return m_Tracer; }

    TTracer m_Tracer;
    CComPtr<IDevice> m_spDevice;
    TSite m_Site;
};
