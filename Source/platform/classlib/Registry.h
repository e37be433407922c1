#pragma once

#include "platform/classlib/Strings.h"

#include <windows.h>

/// An open registry key. One that could not be opened reads as empty and ignores writes.
class TRegistry {
public:
    static TRegistry Open(HKEY hRoot, const AnsiString& path, REGSAM access);
    static TRegistry Create(HKEY hRoot, const AnsiString& path);

    /// Deletes a key with all the keys below it.
    static void DeleteKey(HKEY hRoot, const AnsiString& path);

    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;
    ~TRegistry();

    HKEY Handle() const { return m_hKey; }

    /// The empty name stands for the key's default value.
    AnsiString ReadString(const AnsiString& name) const;
    void WriteString(const AnsiString& name, const AnsiString& value) const;

private:
    explicit TRegistry(HKEY hKey) : m_hKey(hKey) {}

    HKEY m_hKey;
};
