#include "platform/com/Registrar.h"

#include "platform/classlib/Files.h"
#include "platform/classlib/Instance.h"
#include "platform/classlib/Registry.h"
#include "platform/com/ComPtr.h"

#include <iterator>
#include <oleauto.h>

namespace {

struct tagLibrary {
    CComPtr<ITypeLib> spTypeLib;
    TLIBATTR attributes{};
};

AnsiString GuidText(const GUID& guid)
{
    wchar_t szText[39] = L"";
    StringFromGUID2(guid, szText, std::size(szText));
    return ToAnsi(szText);
}

AnsiString ClassKey(const CLSID& clsid)
{
    return "CLSID\\" + GuidText(clsid);
}

/// The module's path; its short form when it holds white space and the volume has short names.
AnsiString ServerPath()
{
    AnsiString path = ModuleFileName(HInstance());
    if (path.find_first_of(" \t") == AnsiString::npos)
        return path;
    char szShort[MAX_PATH];
    const DWORD nLength = GetShortPathNameA(path.c_str(), szShort, MAX_PATH);
    return nLength > 0 && nLength < MAX_PATH ? szShort : path;
}

HRESULT LoadLibraryOfClass(const AnsiString& path, const CLSID& clsid, tagLibrary& library)
{
    CComPtr<ITypeInfo> spClass;
    TLIBATTR* pAttributes = nullptr;
    HRESULT hr = LoadTypeLibEx(ToWide(path).c_str(), REGKIND_NONE, &library.spTypeLib);
    if (SUCCEEDED(hr))
        hr = library.spTypeLib->GetTypeInfoOfGuid(clsid, &spClass);
    if (SUCCEEDED(hr))
        hr = library.spTypeLib->GetLibAttr(&pAttributes);
    if (FAILED(hr))
        return hr;

    library.attributes = *pAttributes;
    library.spTypeLib->ReleaseTLibAttr(pAttributes);
    return S_OK;
}

void WriteKey(const AnsiString& key, const AnsiString& value, const char* szValueName = "")
{
    TRegistry::Create(HKEY_CLASSES_ROOT, key).WriteString(szValueName, value);
}

} // namespace

HRESULT RegisterComClass(const tagClassDescription& description)
{
    const AnsiString path = ServerPath();
    tagLibrary library;
    if (const HRESULT hr = LoadLibraryOfClass(path, description.clsid, library); FAILED(hr))
        return hr;

    const AnsiString classKey = ClassKey(description.clsid);
    const AnsiString progId = description.szProgId;
    WriteKey(classKey, description.szDescription);
    WriteKey(classKey + "\\InprocServer32", path);
    WriteKey(classKey + "\\InprocServer32", description.szThreadModel, "ThreadingModel");
    WriteKey(progId, description.szDescription);
    WriteKey(progId + "\\CLSID", GuidText(description.clsid));
    WriteKey(classKey + "\\ProgID", progId);
    WriteKey(classKey + "\\Version", Format("%d.%d", library.attributes.wMajorVerNum, library.attributes.wMinorVerNum));
    WriteKey(classKey + "\\Typelib", GuidText(library.attributes.guid));
    return RegisterTypeLib(library.spTypeLib.Get(), ToWide(path).data(), nullptr);
}

HRESULT UnregisterComClass(const tagClassDescription& description)
{
    tagLibrary library;
    if (const HRESULT hr = LoadLibraryOfClass(ServerPath(), description.clsid, library); FAILED(hr))
        return hr;

    TRegistry::DeleteKey(HKEY_CLASSES_ROOT, ClassKey(description.clsid));
    TRegistry::DeleteKey(HKEY_CLASSES_ROOT, description.szProgId);
    return S_OK;
}

HRESULT RegisterModuleTypeLibrary()
{
    WideString path = ToWide(ModuleFileName(HInstance()));
    WideString folder = path.substr(0, path.rfind('\\'));
    CComPtr<ITypeLib> spTypeLib;
    HRESULT hr = LoadTypeLibEx(path.c_str(), REGKIND_NONE, &spTypeLib);
    if (FAILED(hr)) {
        path = path.substr(0, path.rfind('.')) + L".tlb";
        hr = LoadTypeLibEx(path.c_str(), REGKIND_NONE, &spTypeLib);
    }
    return FAILED(hr) ? hr : RegisterTypeLib(spTypeLib.Get(), path.data(), folder.data());
}
