#pragma once

#include "platform/host/DeviceManagement.h"
#include "standin/host/Object.h"
#include "standin/host/SimulatedDevice.h"

#include <functional>

namespace standin {

/// The live access to a simulated device. Its memory can be reached only between `Connect` and `Disconnect`.
class TConnection : public THostObject<IDeviceManagement> {
public:
    TConnection(TModel& model, TSimulatedDevice& memory) : THostObject(model), m_Memory(memory) {}

    bool IsConnected() const { return m_fConnected; }

    /// Runs inside `Connect`, before it connects: a host may dispatch messages while it opens the bus.
    std::function<void()> WhileConnecting;

    /// Runs inside `WriteMem`, before it writes: so may a write.
    std::function<void()> WhileWriting;

    /// The work of the main window's procedure, and a call of that name: hands out the object, not yet connected.
    HRESULT GetLifeDeviceConnection(REFIID iid, void** ppConnection);

    STDMETHODIMP Connect() override;
    STDMETHODIMP Disconnect() override;
    STDMETHODIMP WriteMem(TAddressSpace eSpace, DWORD dwStart, DWORD dwLength, const BYTE* pData, const BYTE* pFlags,
                          DWORD dwOptions) override;
    STDMETHODIMP ReadMem(TAddressSpace eSpace, DWORD dwStart, DWORD dwLength, BYTE* pData) override;
    STDMETHODIMP Unused3() override { return E_NOTIMPL; }
    STDMETHODIMP Unused4() override { return E_NOTIMPL; }
    STDMETHODIMP Unused5() override { return E_NOTIMPL; }
    STDMETHODIMP Unused7() override { return E_NOTIMPL; }

private:
    TSimulatedDevice& m_Memory;
    bool m_fConnected = false;
};

} // namespace standin
