// The COM module: its object map and its entry points. Loading it shows nothing and reads nothing.

#include "platform/com/Boundary.h"
#include "platform/com/ClassFactory.h"
#include "platform/com/Registrar.h"
#include "plugin/Identifiers.h"
#include "plugin/download/tavoHawkImpl.h"
#include "plugin/tavoDataHandlerImpl.h"
#include "plugin/tavoEditParameterUIImpl.h"

namespace {

struct tagObjectMapEntry {
    tagClassDescription description;
    CComPtr<TClassFactory> spClassObject;
};

template <class TObject>
CComPtr<TClassFactory> ClassObjectOf()
{
    return MakeComObject<TClassFactory>(TServedObject<TObject>::Create);
}

const auto& ObjectMap()
{
    static const tagObjectMapEntry entries[] = {
        {{CLSID_tavoEditParameterUI, "tavoZed3.tavoEditParameterUI", "Dialog-Aufruf für tavo CdiEditParameter()",
          "Apartment"},
         ClassObjectOf<TtavoEditParameterUIImpl>()},
        {{CLSID_tavoHawk, "tavoZed3.tavoHawk", "Download-Treiber für tavo-Geräte", "Free"},
         ClassObjectOf<TtavoHawkImpl>()},
        {{CLSID_tavoDataHandler, "tavoZed3.tavoDataHandler", "Data Handler der tavo CDI-Emulation", "Free"},
         ClassObjectOf<TtavoDataHandlerImpl>()},
    };
    return entries;
}

} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier)
namespace __gnu_cxx {
/// Frees the C++ library's reserve for exceptions, which each load of the module would otherwise leave in the host.
void __freeres() noexcept;
} // namespace __gnu_cxx
// NOLINTEND(bugprone-reserved-identifier)

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, void* pProcessEnds)
{
    if (dwReason == DLL_PROCESS_ATTACH)
        DisableThreadLibraryCalls(hInstance);
    else if (dwReason == DLL_PROCESS_DETACH && !pProcessEnds)
        __gnu_cxx::__freeres();
    return TRUE;
}

STDAPI DllCanUnloadNow()
{
    return TModuleLock::IsLocked() ? S_FALSE : S_OK;
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** ppObject)
{
    if (!ppObject)
        return E_POINTER;
    *ppObject = nullptr;
    return AtBoundary([&] {
        for (const auto& entry : ObjectMap()) {
            if (entry.description.clsid == clsid)
                return entry.spClassObject->QueryInterface(iid, ppObject);
        }
        return CLASS_E_CLASSNOTAVAILABLE;
    });
}

STDAPI DllRegisterServer()
{
    return AtBoundary([] {
        for (const auto& entry : ObjectMap()) {
            if (const HRESULT hr = RegisterComClass(entry.description); FAILED(hr))
                return hr;
        }
        return RegisterModuleTypeLibrary();
    });
}

STDAPI DllUnregisterServer()
{
    return AtBoundary([] {
        for (const auto& entry : ObjectMap())
            UnregisterComClass(entry.description);
        return S_OK;
    });
}
