#include "platform/classlib/Files.h"

bool FileExists(const AnsiString& path)
{
    const DWORD dwAttributes = GetFileAttributesA(path.c_str());
    return dwAttributes != INVALID_FILE_ATTRIBUTES && !(dwAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

AnsiString ModuleFileName(HMODULE hModule)
{
    char szPath[MAX_PATH];
    return {szPath, GetModuleFileNameA(hModule, szPath, MAX_PATH)};
}
