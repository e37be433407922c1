#pragma once

#include "platform/classlib/Strings.h"

#include <vector>
#include <windows.h>

/// A directory does not count.
bool FileExists(const AnsiString& path);

/// The full path of a loaded module; of the process's executable for null.
AnsiString ModuleFileName(HMODULE hModule);

/// What follows the last folder or drive of a path.
AnsiString ExtractFileName(const AnsiString& path);

struct tagFolderEntry {
    AnsiString name;
    bool fFolder;
};

/// In the order of the file system, without "." and "..". `folder` ends in a backslash; a missing one is empty.
std::vector<tagFolderEntry> ListFolder(const AnsiString& folder);
