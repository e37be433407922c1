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

private:
    AnsiString m_Root;
    AnsiString m_MachinePath;
    TRegistry m_MachineKey;
};

/// Makes the file, and its folder if need be.
void WriteWholeFile(const AnsiString& path, std::string_view content);

/// Empty for a missing file.
AnsiString ReadWholeFile(const AnsiString& path);

} // namespace standin
