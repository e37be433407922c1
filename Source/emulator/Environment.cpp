// How the emulator finds a device's client: application program, CDI library, client library, executable.

#include "emulator/CdiEmulator.h"
#include "foundation/CodeTexts.h"
#include "foundation/DetailBox.h"
#include "foundation/Exceptions.h"
#include "foundation/MyRegistry.h"
#include "foundation/SprTavoZed3.h"
#include "platform/classlib/Files.h"
#include "platform/com/Automation.h"
#include "platform/host/Services.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

/// Stands for the work directory when the registry names none.
constexpr char NO_WORK_DIR[] = "Error";

/// The number with which the name of a CDI library begins.
std::optional<std::uint16_t> ManufacturerOf(std::string_view libraryName)
{
    const std::string_view digits = libraryName.substr(0, 3);
    int nId = 0;
    const auto [pEnd, error] = std::from_chars(digits.begin(), digits.end(), nId);
    if (error != std::errc() || pEnd != digits.end())
        return std::nullopt;
    return static_cast<std::uint16_t>(nId);
}

AnsiString ReadWorkDir()
{
    return TMyRegistry(KEY_READ).ReadString(HKEY_LOCAL_MACHINE, R"(Software\Morv Davoduveru GmbH\ZED3QZExt)",
                                            "tavoZed3WorkDir", NO_WORK_DIR);
}

/// Nothing counts below `NO_WORK_DIR`: that path is relative, so the host's current directory would choose the client.
void RequireFile(const AnsiString& path)
{
    if (path.starts_with(AnsiString(NO_WORK_DIR) + "\\") || !FileExists(path))
        throw Exception(LanguageText(ltFileNotFound) + ": " + path);
}

/// The ini file beside a library. The library itself is the client's business and need not be there.
std::unique_ptr<TProfileInfo> ProfileOfLibrary(const AnsiString& libraryPath)
{
    const AnsiString iniName = TDateiName(libraryPath).ChangeExt(".ini");
    RequireFile(iniName);
    return std::make_unique<TProfileInfo>(iniName);
}

AnsiString RequiredEntry(const TProfileInfo& profile, const char* szSection, const char* szKey)
{
    AnsiString entry = profile.ReadString(szSection, szKey, "");
    if (entry.empty())
        throw Exception(Format(R"(no entry "[%s] %s" in file "%s"!)", szSection, szKey, profile.FileName().c_str()));
    return entry;
}

/// What tells one application program from another.
struct tagProgramIdentity {
    LONG lManufacturerId = 0;
    LONG lDeviceType = 0;
    SHORT nVersion = 0;
};

/// Returns the text of the host call that failed, or null.
const char* ReadProgramIdentity(IDevice& device, tagProgramIdentity& identity)
{
    CComPtr<IApplicationProgram> spApplication;
    if (FAILED(device.get_ApplicationProgram(&spApplication)) || !spApplication)
        return "spDevice->get_ApplicationProgram()";
    CComPtr<IManufacturer> spManufacturer;
    if (FAILED(spApplication->get_Manufacturer(&spManufacturer)) || !spManufacturer)
        return "spApplication->get_Manufacturer()";
    if (FAILED(spManufacturer->get_ID(&identity.lManufacturerId)))
        return "spManufacturer->get_ID()";
    if (FAILED(spApplication->get_DeviceType(&identity.lDeviceType)))
        return "spApplication->get_DeviceType()";
    if (FAILED(spApplication->get_Version(&identity.nVersion)))
        return "spApplication->get_Version()";
    return nullptr;
}

template <class TService>
HRESULT CreateService(REFCLSID clsid, CComPtr<TService>& spService)
{
    return CoCreateInstance(clsid, nullptr, CLSCTX_ALL, __uuidof(TService), &spService);
}

/// Yields `hr`. A failure is logged whatever the switch says.
HRESULT LogFailure(const TTracer& tracer, HRESULT hr, const AnsiString& callText, TSite site = {})
{
    if (FAILED(hr))
        tracer.Error(callText + ", hr = " + TextHResult(hr), site);
    return hr;
}

} // namespace

void TCdiEmulator::BestimmeUmgebung()
{
    TRACE_ENTRY();
    LCID lcid = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);
    GetLocaliseId(lcid);
    LoadLanguageTexts(lcid);

    try {
        IdentifyCdiLibrary();
        m_ServerBlock.WorkDir = ReadWorkDir();
        TellGroupAddressLevels();
        LocateClient();
        ReadTimeOuts();
    } catch (const ExceptionUserMessage& error) {
        Tracer().Error(error.what());
        throw;
    } catch (const Exception& error) {
        Tracer().Error(error.what());
        ShowErrorBox(error.what());
        throw;
    } catch (...) {
        Tracer().Error("Unbekannter Fehler!");
        throw;
    }
}

void TCdiEmulator::IdentifyCdiLibrary(TSite site)
{
    m_ServerBlock.Cdi16aDllName = GetCdiDllName(m_ServerBlock.spDevice);
    const std::optional manufacturerId = ManufacturerOf(m_ServerBlock.Cdi16aDllName);
    if (!manufacturerId)
        RefuseUnknownDevice(site);
    m_ServerBlock.ManufacturerId = *manufacturerId;
}

void TCdiEmulator::RefuseUnknownDevice(TSite site) const
{
    const AnsiString device = GetDeviceLine();
    const AnsiString reason = "Error reading Cdi16aDllName / create ManufacturerId\n" + device;
    Tracer().Error(reason, site);
    ShowDetailBox(LanguageText(ltAdditionalSoftwareNeeded) + "\n\n" + device, "Error", reason + "\n" + site.Details(),
                  MB_ICONERROR);
    throw ExceptionUserMessage(reason);
}

/// The client reads from its old tool's ini file how to write group addresses.
void TCdiEmulator::TellGroupAddressLevels() const
{
    int nLevels = 3;
    GetGroupAddressLevel(nLevels);
    TMyRegistry::WriteIniInteger(m_ServerBlock.WorkDir + "\\Ets20.ini", "Common", "GroupAddressLevels", nLevels);
}

void TCdiEmulator::LocateClient()
{
    tagServerBlock& block = m_ServerBlock;
    block.LibraryDir =
        TDateiName::RemoveDotDirs(Format(R"(%s\%u\library\)", block.WorkDir.c_str(), block.ManufacturerId));
    block.ProfileCdiA = ProfileOfLibrary(block.LibraryDir + block.Cdi16aDllName + ".dll");

    const AnsiString clientDll = RequiredEntry(*block.ProfileCdiA, "Client", "ClientDll");
    block.Cdi16bDllName = TDateiName(clientDll).GetName();
    block.ProfileCdiB = ProfileOfLibrary(block.WorkDir + "\\" + clientDll);

    const AnsiString clientExe = RequiredEntry(*block.ProfileCdiB, "ServerBlock", "ClientExe");
    block.CdiExeName = std::make_unique<TDateiName>(block.WorkDir + "\\" + clientExe);
    RequireFile(block.CdiExeName->GetFullName());
}

void TCdiEmulator::ReadTimeOuts()
{
    tagServerBlock& block = m_ServerBlock;
    block.TimeOutStartClient = block.ProfileInfo->ReadInteger("Timeout", "TimeOutStartClient", 20000);
    block.ProfileInfo->WriteInteger("Timeout", "TimeOutStartClient", block.TimeOutStartClient);
    block.TimeOutSucheClient = block.ProfileCdiB->ReadInteger("ServerBlock", "TimeOutSucheClient", 1000);
}

/// Empty for a program that the ini file does not list, "0" when the host does not tell the program.
AnsiString TCdiEmulator::GetCdiDllName(const CComPtr<IDevice>& spDevice) const
{
    TRACE_ENTRY();
    tagProgramIdentity program;
    if (const char* szFailedCall = ReadProgramIdentity(*spDevice.Get(), program)) {
        Tracer().Check(E_FAIL, szFailedCall);
        return "0";
    }

    const AnsiString sDeviceInfo =
        Format("Man:%ld/App:%ld/Ver:%d", program.lManufacturerId, program.lDeviceType, program.nVersion);
    TRACE_LINE("sDeviceInfo=%s", sDeviceInfo.c_str());
    AnsiString sCdiDllName = m_ServerBlock.ProfileInfo->ReadString("App2Modul", sDeviceInfo.c_str(), "");
    TRACE_LINE("sCdiDllName=%s", sCdiDllName.c_str());
    return sCdiDllName;
}

/// The host does not tell the number of levels, but shows it in the way it writes an address.
HRESULT TCdiEmulator::GetGroupAddressLevel(int& nLevels) const
{
    CComPtr<IFormatterParser> spFormatter;
    HRESULT hr =
        LogFailure(Tracer(), CreateService(CLSID_FormatterParser, spFormatter), "spFormatter.CoCreateInstance");
    if (FAILED(hr))
        return hr;

    CComBSTR text;
    hr = spFormatter->Format(CComVariant(0L), CComBSTR(FORMAT_GROUP_ADDRESS).Get(), 0, &text);
    if (SUCCEEDED(hr))
        nLevels = std::ranges::count(text.Wide(), L'/') + 1;
    return LogFailure(Tracer(), hr, "spFormatter->Format");
}

HRESULT TCdiEmulator::GetLocaliseId(LCID& lcid) const
{
    CComPtr<ILocalise> spLocalise;
    HRESULT hr = LogFailure(Tracer(), CreateService(CLSID_Localise, spLocalise), "spLocalise.CoCreateInstance");
    if (FAILED(hr))
        return hr;

    LCID lcidHost = lcid;
    hr = spLocalise->GetDefaultLCID(&lcidHost);
    if (SUCCEEDED(hr))
        lcid = lcidHost;
    return LogFailure(Tracer(), hr, "spLocalise->GetDefaultLCID");
}
