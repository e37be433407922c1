#pragma once

#include "platform/classlib/Registry.h"

namespace standin {

/// A machine on which the module is installed: a scratch folder, and a HKEY_LOCAL_MACHINE of this process's own
/// that points the module there. Starts with an empty ini file, and leaves nothing behind.
class TInstallation {
public:
    TInstallation();
    TInstallation(const TInstallation&) = delete;
    TInstallation& operator=(const TInstallation&) = delete;
    ~TInstallation();

    /// The scratch folder, without a last backslash.
    const AnsiString& Root() const { return m_Root; }
    AnsiString ModuleIni() const;

    /// Sets a key of the module's ini file; a null value removes it.
    void Set(const char* szSection, const char* szKey, const char* szValue) const;
    AnsiString Get(const char* szSection, const char* szKey) const;

    /// Does what a device maker's set-up does, for the application program with a key like "Man:76/App:4711/Ver:1":
    /// makes the work directory with the two libraries' ini files and switches every call on. The CDI library's name
    /// begins with the maker's number. Whichever program is put at `ClientExe()` is the client.
    void InstallClient(const AnsiString& programKey, const AnsiString& cdiLibrary);

    /// Also the switches that `InstallClient` leaves off: the work-arounds and the calls that the host never makes.
    void SwitchAllOn() const;

    /// The base name of the client library: the client's start parameter, and the end of its find message.
    static constexpr char CLIENT_LIBRARY[] = "client";

    // Where `InstallClient` puts things. The work directory has no last backslash.
    AnsiString WorkDir() const { return m_Root + "\\Work"; }
    const AnsiString& CdiLibraryIni() const { return m_CdiLibraryIni; }
    AnsiString ClientLibraryIni() const { return WorkDir() + "\\bin\\" + CLIENT_LIBRARY + ".ini"; }
    AnsiString ClientExe() const { return WorkDir() + "\\bin\\client.exe"; }

    /// Sets a key of the client library's ini file; a null value removes it.
    void SetForClient(const char* szSection, const char* szKey, const char* szValue) const;

private:
    AnsiString m_Root;
    AnsiString m_MachinePath;
    TRegistry m_MachineKey;
    AnsiString m_CdiLibraryIni;
};

/// Makes the file, and its folder if need be.
void WriteWholeFile(const AnsiString& path, std::string_view content);

/// Empty for a missing file.
AnsiString ReadWholeFile(const AnsiString& path);

} // namespace standin
