#include "platform/classlib/Strings.h"

#include <algorithm>
#include <cstdio>
#include <windows.h>

AnsiString Format(const char* szFormat, ...)
{
    va_list args;
    va_start(args, szFormat);
    AnsiString text = FormatV(szFormat, args);
    va_end(args);
    return text;
}

AnsiString FormatV(const char* szFormat, va_list args)
{
    va_list again;
    va_copy(again, args);
    AnsiString text(std::max(std::vsnprintf(nullptr, 0, szFormat, args), 0), '\0');
    std::vsnprintf(text.data(), text.size() + 1, szFormat, again);
    va_end(again);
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
