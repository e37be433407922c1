// The client's file of a device, on its way out to the host's export and back in from the host's import.

#include "emulator/CdiEmulator.h"
#include "platform/classlib/Exception.h"
#include "platform/classlib/Files.h"
#include "platform/com/Automation.h"
#include "platform/com/Throwing.h"

#include <cstring>

namespace {

void CopyFileInto(const AnsiString& directory, const AnsiString& source)
{
    const AnsiString target = directory + "\\" + ExtractFileName(source);
    if (!CopyFileA(source.c_str(), target.c_str(), FALSE))
        throw Exception(SysErrorMessage(GetLastError()) + " (" + target + ")");
}

bool IsIdParameter(IUIParameter& parameter)
{
    CComBSTR name;
    return parameter.get_Name(&name) == S_OK && SameText(name.Ansi(), "DeviceId");
}

/// Leaves `lValue` alone when the parameter has no number to give.
void ReadNumber(IDeviceParameter& parameter, LONG& lValue)
{
    CComVariant value;
    if (parameter.get_Value(&value) != S_OK)
        return;
    if (value.vt == VT_UI4 || SUCCEEDED(VariantChangeType(&value, &value, 0, VT_I4)))
        lValue = value.lVal;
}

} // namespace

/// Only the last part of the path that the client names is used, so that it cannot write outside the directory.
void TCdiEmulator::DeliverExportFile(SAFEARRAY** ppFileNames, const AnsiString& directory) const
{
    // An empty directory would stand for the root of the current drive.
    if (!ppFileNames || directory.empty())
        throw E_INVALIDARG;

    const auto& szAnswer = m_ServerBlock.BLOCK_CDI_EXPORT.szFileName;
    const AnsiString source(szAnswer, strnlen(szAnswer, sizeof szAnswer));
    CopyFileInto(directory, source);

    TSafeArray fileNames(SafeArrayCreateVector(VT_BSTR, 0, 1));
    LONG lIndex = 0;
    ThrowIfFailed(SafeArrayPutElement(fileNames.get(), &lIndex, CComBSTR(ExtractFileName(source)).Get()));
    *ppFileNames = fileNames.release();
}

HRESULT TCdiEmulator::CopyImportFiles(const AnsiString& location) const
{
    LONG lId = m_ServerBlock.lDeviceId;
    PASS_UNLESS_OK(ReadImportId(lId));

    // An empty location would have the whole current drive searched.
    AnsiString found;
    if (location.empty() || !FindFileInTree(location + "\\", std::to_string(lId), found))
        return S_FALSE;
    CopyFileInto(m_ServerBlock.WorkDir, found);
    return S_OK;
}

/// An imported device has a new id. A client keeps the old one, which names its file, in the parameter "DeviceId".
HRESULT TCdiEmulator::ReadImportId(LONG& lId, TSite site) const
{
    const auto check = [&](HRESULT hr, const char* szCall) { return Tracer().Check(hr, szCall, site); };

    CComPtr<IDeviceParameters> spParameters;
    PASS_UNLESS_OK(check(CALL_FOR_OBJECT(m_ServerBlock.spDevice->get_DeviceParameters, &spParameters),
                         "m_ServerBlock.spDevice->get_DeviceParameters"));
    LONG lCount = 0;
    PASS_UNLESS_OK(check(spParameters->get_Count(&lCount), "spDevParameterCollection->get_Count"));

    for (LONG lPosition = 1; lPosition <= lCount; ++lPosition) {
        CComPtr<IDeviceParameter> spDeviceParameter;
        PASS_UNLESS_OK(check(CALL_FOR_OBJECT(spParameters->get_Item, CComVariant(lPosition), &spDeviceParameter),
                             "spDevParameterCollection->get_Item"));
        CComPtr<IUIParameter> spParameter;
        PASS_UNLESS_OK(
            check(CALL_FOR_OBJECT(spDeviceParameter->get_Parameter, &spParameter), "spDeviceParameter->get_Item"));
        if (IsIdParameter(*spParameter.Get()))
            ReadNumber(*spDeviceParameter.Get(), lId);
    }
    return S_OK;
}

/// Depth first, in the order of the file system. `folder` ends in a backslash.
bool TCdiEmulator::FindFileInTree(const AnsiString& folder, const AnsiString& searchName, AnsiString& foundPath)
{
    for (const auto& [name, fFolder] : ListFolder(folder)) {
        if (fFolder) {
            if (FindFileInTree(folder + name + "\\", searchName, foundPath))
                return true;
        } else if (name.substr(0, name.rfind('.')) == searchName) {
            foundPath = folder + name;
            return true;
        }
    }
    return false;
}
