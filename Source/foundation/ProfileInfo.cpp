#include "foundation/ProfileInfo.h"

#include "foundation/DetailBox.h"
#include "foundation/MyRegistry.h"
#include "platform/classlib/Exception.h"
#include "platform/classlib/Files.h"

#include <cstdio>
#include <iterator>

namespace {

AnsiString ModuleIniFileName()
{
    const AnsiString commonFiles =
        TMyRegistry(KEY_READ).ReadString(HKEY_LOCAL_MACHINE, R"(Software\Microsoft\Windows\CurrentVersion)",
                                         "CommonFilesDir", "CommonFilesDir_NOT_FOUND");
    return commonFiles + R"(\MORV Dodadu\EIB\dazU\tavoZed3.ini)";
}

} // namespace

TProfileInfo::TProfileInfo(const AnsiString& fileName) : m_FileName(fileName.empty() ? ModuleIniFileName() : fileName)
{
    if (!FileExists(m_FileName)) {
        const AnsiString message = "Ini-File not found:\n " + m_FileName;
        ShowErrorBox(message);
        throw Exception(message);
    }
}

AnsiString TProfileInfo::ReadString(const char* szSection, const char* szKey, const AnsiString& defaultValue) const
{
    char szValue[256] = "";
    GetPrivateProfileStringA(szSection, szKey, defaultValue.c_str(), szValue, std::size(szValue), m_FileName.c_str());
    return szValue;
}

int TProfileInfo::ReadInteger(const char* szSection, const char* szKey, int nDefault) const
{
    int nValue = 0;
    return std::sscanf(ReadString(szSection, szKey, {}).c_str(), "%d", &nValue) == 1 ? nValue : nDefault;
}

unsigned TProfileInfo::ReadHex(const char* szSection, const char* szKey, unsigned nDefault) const
{
    unsigned nValue = 0;
    return std::sscanf(ReadString(szSection, szKey, {}).c_str(), "0x%X", &nValue) == 1 ? nValue : nDefault;
}

bool TProfileInfo::ReadBool(const char* szSection, const char* szKey, bool fDefault) const
{
    return ReadInteger(szSection, szKey, fDefault) != 0;
}

void TProfileInfo::WriteInteger(const char* szSection, const char* szKey, int nValue) const
{
    TMyRegistry::WriteIniInteger(m_FileName, szSection, szKey, nValue);
}

void TProfileInfo::WriteBool(const char* szSection, const char* szKey, bool fValue) const
{
    WriteInteger(szSection, szKey, fValue);
}

bool TProfileInfo::ReadWriteBool(const char* szSection, const char* szKey, bool fDefault) const
{
    const bool fValue = ReadBool(szSection, szKey, fDefault);
    WriteBool(szSection, szKey, fValue);
    return fValue;
}

bool ReadLogSwitch(const TProfileInfo& moduleProfile)
{
    return moduleProfile.ReadBool("Log", "fOn", false);
}
