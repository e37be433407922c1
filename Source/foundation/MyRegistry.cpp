#include "foundation/MyRegistry.h"

#include "platform/classlib/Registry.h"

AnsiString TMyRegistry::ReadString(HKEY hRoot, const AnsiString& path, const AnsiString& name,
                                   const AnsiString& defaultValue) const
{
    const AnsiString text = TRegistry::Open(hRoot, path, m_Access).ReadString(name);
    return text.empty() ? defaultValue : text;
}

bool TMyRegistry::WriteIniInteger(const AnsiString& fileName, const char* szSection, const char* szKey, int nValue)
{
    return WritePrivateProfileStringA(szSection, szKey, Format("%d", nValue).c_str(), fileName.c_str());
}
