#pragma once

#include <string>
#include <string_view>

using AnsiString = std::string;
using WideString = std::wstring;

[[gnu::format(gnu_printf, 1, 2)]] AnsiString Format(const char* szFormat, ...);

/// Both convert through the system's ANSI code page.
AnsiString ToAnsi(std::wstring_view text);
WideString ToWide(std::string_view text);

/// Equal but for the case of the letters A to Z.
bool SameText(std::string_view left, std::string_view right);

/// The system's text for one of its error codes.
AnsiString SysErrorMessage(unsigned long dwError);
