#include "platform/classlib/Strings.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <windows.h>

AnsiString Format(const char* szFormat, ...)
{
    va_list args;
    va_start(args, szFormat);
    AnsiString text(std::max(std::vsnprintf(nullptr, 0, szFormat, args), 0), '\0');
    va_end(args);
    va_start(args, szFormat);
    std::vsnprintf(text.data(), text.size() + 1, szFormat, args);
    va_end(args);
    return text;
}

AnsiString ToAnsi(std::wstring_view text)
{
    const auto convert = [&](char* pTarget, int nSize) {
        return WideCharToMultiByte(CP_ACP, 0, text.data(), text.size(), pTarget, nSize, nullptr, nullptr);
    };
    AnsiString result(convert(nullptr, 0), '\0');
    convert(result.data(), result.size());
    return result;
}

WideString ToWide(std::string_view text)
{
    const auto convert = [&](wchar_t* pTarget, int nSize) {
        return MultiByteToWideChar(CP_ACP, 0, text.data(), text.size(), pTarget, nSize);
    };
    WideString result(convert(nullptr, 0), L'\0');
    convert(result.data(), result.size());
    return result;
}

bool SameText(std::string_view left, std::string_view right)
{
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
    return std::ranges::equal(left, right, {}, upper, upper);
}

AnsiString SysErrorMessage(unsigned long dwError)
{
    char szText[256];
    const AnsiString text(szText, FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                                 dwError, 0, szText, sizeof szText, nullptr));
    return text.substr(0, text.find_last_not_of(". \r\n") + 1);
}
