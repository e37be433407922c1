#include "platform/classlib/Registry.h"

#include <shlwapi.h>

TRegistry TRegistry::Open(HKEY hRoot, const AnsiString& path, REGSAM access)
{
    HKEY hKey = nullptr;
    return TRegistry(RegOpenKeyExA(hRoot, path.c_str(), 0, access, &hKey) == ERROR_SUCCESS ? hKey : nullptr);
}

TRegistry TRegistry::Create(HKEY hRoot, const AnsiString& path)
{
    HKEY hKey = nullptr;
    const LONG lResult = RegCreateKeyExA(hRoot, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE,
                                         nullptr, &hKey, nullptr);
    return TRegistry(lResult == ERROR_SUCCESS ? hKey : nullptr);
}

void TRegistry::DeleteKey(HKEY hRoot, const AnsiString& path)
{
    SHDeleteKeyA(hRoot, path.c_str());
}

TRegistry::~TRegistry()
{
    if (m_hKey)
        RegCloseKey(m_hKey);
}

AnsiString TRegistry::ReadString(const AnsiString& name) const
{
    DWORD dwType = REG_NONE;
    DWORD dwSize = 0;
    const auto query = [&](char* pText) {
        return RegQueryValueExA(m_hKey, name.c_str(), nullptr, &dwType, reinterpret_cast<BYTE*>(pText), &dwSize) ==
               ERROR_SUCCESS;
    };
    if (!m_hKey || !query(nullptr) || (dwType != REG_SZ && dwType != REG_EXPAND_SZ))
        return {};

    AnsiString text(dwSize, '\0');
    return query(text.data()) ? text.substr(0, text.find('\0')) : AnsiString();
}

void TRegistry::WriteString(const AnsiString& name, const AnsiString& value) const
{
    if (m_hKey)
        RegSetValueExA(m_hKey, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), value.size() + 1);
}
