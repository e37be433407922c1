#pragma once

#include "platform/classlib/Strings.h"
#include "platform/com/ComPtr.h"

namespace standin {

/// The built module, loaded and registered while this lives. Release its objects first.
class TPlugin {
public:
    /// By default the tavoZed3.dll beside the running program.
    explicit TPlugin(const AnsiString& path = "tavoZed3.dll");
    TPlugin(const TPlugin&) = delete;
    TPlugin& operator=(const TPlugin&) = delete;
    ~TPlugin();

    /// Creates an object by its ProgID, such as "tavoZed3.tavoHawk".
    template <class TInterface>
    HRESULT Create(const char* szProgId, CComPtr<TInterface>& spObject) const
    {
        return Create(szProgId, __uuidof(TInterface), &spObject);
    }

    HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** ppObject) const;
    HRESULT CanUnloadNow() const;

private:
    HRESULT Create(const char* szProgId, REFIID iid, void** ppObject) const;

    HMODULE m_hModule;
};

} // namespace standin
