#pragma once

#include "platform/classlib/Strings.h"

#include <windows.h>

/// A directory does not count.
bool FileExists(const AnsiString& path);

/// The full path of a loaded module; of the process's executable for null.
AnsiString ModuleFileName(HMODULE hModule);
