/*
 * Sets up a make-believe installation for the module: a scratch folder for the files, and a key
 * under HKEY_CURRENT_USER that stands in for HKEY_LOCAL_MACHINE in this process. The constructor
 * makes both and the destructor takes them away. InstallClient adds the client's files and must
 * come before the calls that write to the client library's ini file.
 */
#include "standin/host/Installation.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>

namespace standin {
namespace {

constexpr const char* SWITCHES_IN_USE[] = {
    "CdiOpenDll",           "CdiCreateDevice",          "CdiCopyDevice",   "CdiDeleteDevice", "CdiEditParameters",
    "CdiLinkObjToSubGroup", "CdiUnlinkObjFromSubGroup", "CdiExportDevice", "CdiImportDevice", "CdiDoDownload2",
    "CdiDoReconstruct"};

// InstallClient leaves these unset; SwitchAllOn adds them to the ones above.
constexpr const char* OTHER_SWITCHES[] = {"CdiCloseDll",
                                          "CdiEditObject",
                                          "CdiEditDevice",
                                          "CdiCheckDevice",
                                          "CdiCheckTableSizes",
                                          "CdiDoDownload",
                                          "CdiDoUnload",
                                          "CdiDoReset",
                                          "CdiShowDeviceInfo",
                                          "CdiShowDeviceMemory",
                                          "CdiSwitchLED",
                                          "CdiDoPrint",
                                          "CdiImportDeviceWorkArround",
                                          "CdiExportDeviceWorkArround"};

void SwitchOn(const TInstallation& installation, std::span<const char* const> switches)
{
    // Each switch goes into both ini files, the module's and the client library's.
    for (const char* szSwitch : switches) {
        installation.Set("Switches", szSwitch, "1");
        installation.SetForClient("Switches", szSwitch, "1");
    }
}

AnsiString UniqueName()
{
    // Process 0x1234 at tick 0x10000 gives "tavo1234-10000". A second call may give another name,
    // so the results are kept in members for the destructor.
    return Format("tavo%lX-%lX", GetCurrentProcessId(), GetTickCount());
}

AnsiString TempFolder()
{
    char szPath[MAX_PATH];
    // The returned length leaves out the final null. The path ends in a backslash, so the
    // constructor can add a name directly.
    return {szPath, GetTempPathA(MAX_PATH, szPath)};
}

} // namespace

// The members are initialised in the order of their declaration: the key's path has to exist
// before the key is created from it.
TInstallation::TInstallation()
    : m_Root(TempFolder() + UniqueName()),
      m_MachinePath("Software\\" + UniqueName()),
      m_MachineKey(TRegistry::Create(HKEY_CURRENT_USER, m_MachinePath))
{
    TRegistry::Create(m_MachineKey.Handle(), R"(Software\Microsoft\Windows\CurrentVersion)")
        .WriteString("CommonFilesDir", m_Root + "\\Common");
    WriteWholeFile(ModuleIni(), "");
    // From here on, what this process opens under HKEY_LOCAL_MACHINE lands below the scratch key.
    // The values above were written through the key's own handle, so they did not need this.
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, m_MachineKey.Handle());
}

TInstallation::~TInstallation()
{
    // Ends the redirection before its target is deleted.
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    TRegistry::DeleteKey(HKEY_CURRENT_USER, m_MachinePath);
    // With an error code, remove_all reports a failure to delete there and does not throw out of
    // the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(ToWide(m_Root), ignored);
}

AnsiString TInstallation::ModuleIni() const
{
    return m_Root + R"(\Common\MORV Dodadu\EIB\dazU\tavoZed3.ini)";
}

void TInstallation::Set(const char* szSection, const char* szKey, const char* szValue) const
{
    WritePrivateProfileStringA(szSection, szKey, szValue, ModuleIni().c_str());
}

AnsiString TInstallation::Get(const char* szSection, const char* szKey) const
{
    char szValue[1024];
    // The buffer is filled before the string is built from it. A missing key gives an empty
    // string, and a value is cut after 1023 characters.
    return {szValue, GetPrivateProfileStringA(szSection, szKey, "", szValue, std::size(szValue), ModuleIni().c_str())};
}

void TInstallation::InstallClient(const AnsiString& programKey, const AnsiString& cdiLibrary)
{
    TRegistry::Create(m_MachineKey.Handle(), R"(Software\Morv Davoduveru GmbH\ZED3QZExt)")
        .WriteString("tavoZed3WorkDir", WorkDir());
    Set("App2Modul", programKey.c_str(), cdiLibrary.c_str());

    // The first three characters become a number, which drops leading zeros: "076Dim" gives the
    // file 76\library\076Dim.ini in the work directory. A name that does not start with a number
    // makes std::stoi throw.
    m_CdiLibraryIni =
        Format(R"(%s\%d\library\%s.ini)", WorkDir().c_str(), std::stoi(cdiLibrary.substr(0, 3)), cdiLibrary.c_str());
    WriteWholeFile(m_CdiLibraryIni, Format("[Client]\r\nClientDll=bin\\%s.dll\r\n", CLIENT_LIBRARY));

    // The search is repeated often, so that a call does not wait for it. The start keeps its long time-out, which
    // costs nothing while the client comes and which a loaded machine may need.
    WriteWholeFile(ClientLibraryIni(), "[ServerBlock]\r\nClientExe=bin\\client.exe\r\nTimeOutSucheClient=50\r\n");

    // Has to follow the writing of the client library's ini file, since WriteWholeFile would
    // replace the switches, and since it also makes the folder, which the profile functions do
    // not.
    SwitchOn(*this, SWITCHES_IN_USE);
}

void TInstallation::SwitchAllOn() const
{
    SwitchOn(*this, OTHER_SWITCHES);
}

void TInstallation::SetForClient(const char* szSection, const char* szKey, const char* szValue) const
{
    WritePrivateProfileStringA(szSection, szKey, szValue, ClientLibraryIni().c_str());
}

void WriteWholeFile(const AnsiString& path, std::string_view content)
{
    const std::filesystem::path file = ToWide(path);
    std::filesystem::create_directories(file.parent_path());
    // Replaces what the file held. Binary mode keeps the line ends as they are given.
    std::ofstream(file, std::ios::binary) << content;
}

AnsiString ReadWholeFile(const AnsiString& path)
{
    std::ifstream file(path, std::ios::binary);
    // If the file did not open, the first iterator already equals the end.
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace standin
