#include "standin/host/Connection.h"

#include <algorithm>

namespace standin {

HRESULT TConnection::GetLifeDeviceConnection(REFIID iid, void** ppConnection)
{
    return ServeInto(ppConnection, [&] {
        if (iid != __uuidof(IDeviceManagement))
            return E_NOINTERFACE;
        m_fConnected = false;
        *ppConnection = Ptr().Detach();
        return S_OK;
    });
}

STDMETHODIMP TConnection::Connect()
{
    return Serve([&] {
        if (WhileConnecting)
            WhileConnecting();
        return std::exchange(m_fConnected, true) ? E_UNEXPECTED : S_OK;
    });
}

STDMETHODIMP TConnection::Disconnect()
{
    return Serve([&] { return std::exchange(m_fConnected, false) ? S_OK : E_UNEXPECTED; });
}

STDMETHODIMP TConnection::WriteMem(TAddressSpace eSpace, DWORD dwStart, DWORD dwLength, const BYTE* pData,
                                   const BYTE* pFlags, DWORD dwOptions)
{
    return Serve([&] {
        if (WhileWriting)
            WhileWriting();
        if (!m_fConnected || dwOptions != 0)
            return E_UNEXPECTED;
        m_Memory.Write(eSpace, dwStart, {pData, dwLength}, {pFlags, dwLength});
        return S_OK;
    });
}

STDMETHODIMP TConnection::ReadMem(TAddressSpace eSpace, DWORD dwStart, DWORD dwLength, BYTE* pData)
{
    return Serve([&] {
        if (!m_fConnected)
            return E_UNEXPECTED;
        const std::vector<BYTE> data = m_Memory.Read(eSpace, dwStart, dwLength);
        std::copy(data.begin(), data.end(), pData);
        return S_OK;
    });
}

} // namespace standin
