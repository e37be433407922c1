#pragma once

#include "platform/classlib/Strings.h"

/// One ini file. Nothing is cached; a value that is missing or does not scan reads as the default.
class TProfileInfo {
public:
    /// The empty name stands for the module's own file. A missing file is shown to the user and thrown.
    explicit TProfileInfo(const AnsiString& fileName = {});

    const AnsiString& FileName() const { return m_FileName; }

    /// At most 255 characters.
    AnsiString ReadString(const char* szSection, const char* szKey, const AnsiString& defaultValue) const;
    int ReadInteger(const char* szSection, const char* szKey, int nDefault) const;
    unsigned ReadHex(const char* szSection, const char* szKey, unsigned nDefault) const;
    bool ReadBool(const char* szSection, const char* szKey, bool fDefault) const;

    void WriteInteger(const char* szSection, const char* szKey, int nValue) const;
    void WriteBool(const char* szSection, const char* szKey, bool fValue) const;

    /// Writes back what it read, so that the key exists afterwards.
    bool ReadWriteBool(const char* szSection, const char* szKey, bool fDefault) const;

private:
    AnsiString m_FileName;
};

/// Whether the trace is switched on in the module's ini file.
bool ReadLogSwitch(const TProfileInfo& moduleProfile);
