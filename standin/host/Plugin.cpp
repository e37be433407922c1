/*
 * Loads the module's DLL, registers it and creates objects from it, through COM or straight from
 * its class factory, depending on the registered threading model. Exports are looked up by name at
 * each call.
 */
#include "standin/host/Plugin.h"

#include "platform/classlib/Exception.h"
#include "platform/classlib/Registry.h"

namespace standin {
namespace {

template <class... TArgs>
HRESULT CallExport(HMODULE hModule, const char* szName, TArgs... args)
{
    // A missing export gives E_NOTIMPL. The argument types form the signature, so callers must
    // pass exactly what the export takes, such as addresses for reference parameters.
    auto* pAddress = reinterpret_cast<void*>(GetProcAddress(hModule, szName));
    return pAddress ? reinterpret_cast<HRESULT(WINAPI*)(TArgs...)>(pAddress)(args...) : E_NOTIMPL;
}

bool IsFreeThreaded(const AnsiString& progId)
{
    const AnsiString clsid = TRegistry::Open(HKEY_CLASSES_ROOT, progId + "\\CLSID", KEY_READ).ReadString("");
    const AnsiString serverKey = "CLSID\\" + clsid + "\\InprocServer32";
    return TRegistry::Open(HKEY_CLASSES_ROOT, serverKey, KEY_READ).ReadString("ThreadingModel") == "Free";
}

} // namespace

TPlugin::TPlugin(const AnsiString& path) : m_hModule(LoadLibraryA(path.c_str()))
{
    if (!m_hModule)
        throw Exception("Cannot load " + path);
    if (FAILED(CallExport(m_hModule, "DllRegisterServer"))) {
        // The destructor does not run when the constructor throws, so the library is freed here.
        FreeLibrary(m_hModule);
        throw Exception("Cannot register " + path);
    }
}

TPlugin::~TPlugin()
{
    CallExport(m_hModule, "DllUnregisterServer");
    // Lets COM drop its own hold on the module without the usual delay, before this object's hold
    // goes.
    CoFreeUnusedLibrariesEx(0, 0);
    FreeLibrary(m_hModule);
}

HRESULT TPlugin::GetClassObject(REFCLSID clsid, REFIID iid, void** ppObject) const
{
    return CallExport(m_hModule, "DllGetClassObject", &clsid, &iid, ppObject);
}

HRESULT TPlugin::CanUnloadNow() const
{
    return CallExport(m_hModule, "DllCanUnloadNow");
}

HRESULT TPlugin::Create(const char* szProgId, REFIID iid, void** ppObject) const
{
    CLSID clsid{};
    if (const HRESULT hr = CLSIDFromProgID(ToWide(szProgId).c_str(), &clsid); FAILED(hr))
        return hr;
    // Any other model, such as "Apartment" or "Both", goes through COM as usual.
    if (!IsFreeThreaded(szProgId))
        return CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid, ppObject);

    // COM would make a free-threaded object in another apartment, and there are no proxies for the host's interfaces.
    CComPtr<IClassFactory> spFactory;
    const HRESULT hr = GetClassObject(clsid, IID_IClassFactory, &spFactory);
    // The factory makes the object directly on the calling thread.
    return FAILED(hr) ? hr : spFactory->CreateInstance(nullptr, iid, ppObject);
}

} // namespace standin
