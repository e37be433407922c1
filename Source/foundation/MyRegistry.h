#pragma once

#include "platform/classlib/Strings.h"

#include <windows.h>

/// Reads single texts from the registry.
class TMyRegistry {
public:
    explicit TMyRegistry(REGSAM access) : m_Access(access) {}

    /// The default when the key or the value is missing, or the value is empty.
    AnsiString ReadString(HKEY hRoot, const AnsiString& path, const AnsiString& name,
                          const AnsiString& defaultValue) const;

    /// Unlike a `TProfileInfo`, this creates a missing file and tells whether it could write.
    static bool WriteIniInteger(const AnsiString& fileName, const char* szSection, const char* szKey, int nValue);

private:
    REGSAM m_Access;
};
