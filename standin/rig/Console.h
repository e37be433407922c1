#pragma once

#include "platform/classlib/Strings.h"

#include <functional>
#include <span>

namespace standin {

/// Writes a line to the standard output at once, in UTF-8 and with a plain newline. Any thread may.
void Print(std::wstring_view line);
void Print(std::string_view line);

using TArguments = std::span<const WideString>;

/// The frame of a program that plays the host. `work` gets the arguments behind the program's name and tells whether
/// it has succeeded; what it throws is printed. Yields the exit code, as `RunToTheLastThread` does.
int RunHostProgram(const std::function<bool(TArguments)>& work);

/// With drive and backslashes.
WideString FullPath(const WideString& path);

} // namespace standin
