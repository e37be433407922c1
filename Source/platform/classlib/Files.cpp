#include "platform/classlib/Files.h"

#include <memory>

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

AnsiString ExtractFileName(const AnsiString& path)
{
    return path.substr(path.find_last_of("\\/:") + 1);
}

std::vector<tagFolderEntry> ListFolder(const AnsiString& folder)
{
    WIN32_FIND_DATAA found;
    const HANDLE hSearch = FindFirstFileA((folder + "*.*").c_str(), &found);
    if (hSearch == INVALID_HANDLE_VALUE)
        return {};
    const std::unique_ptr<void, decltype(&FindClose)> search(hSearch, &FindClose);

    std::vector<tagFolderEntry> entries;
    do {
        const AnsiString name = found.cFileName;
        if (name != "." && name != "..")
            entries.push_back({name, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (FindNextFileA(hSearch, &found));
    return entries;
}
