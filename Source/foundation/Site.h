#pragma once

#include "platform/classlib/Strings.h"

#if __has_builtin(__builtin_source_location)
#include <source_location>
using TSourceLocation = std::source_location;
#else // clang-tidy 14
#include <experimental/source_location>
using TSourceLocation = std::experimental::source_location;
#endif

/// The place in the source that a log line or an error box names.
///
/// As a defaulted last argument (`TSite site = {}`) it is the caller's place, so a procedure that a family
/// shares writes under the name of the member that called it. Inside a lambda it names the enclosing method.
class TSite {
public:
    constexpr TSite(TSourceLocation location = TSourceLocation::current()) : m_Location(location) {}

    /// For a helper that does part of the work of `szMethod` ("Class::Method") and writes under its name.
    constexpr explicit TSite(const char* szMethod, TSourceLocation location = TSourceLocation::current())
        : m_Location(location), m_szMethod(szMethod)
    {
    }

    /// For a report whose line number is part of its text.
    constexpr TSite(const char* szMethod, int nLine, TSourceLocation location = TSourceLocation::current())
        : m_Location(location), m_szMethod(szMethod), m_nLine(nLine)
    {
    }

    /// "Class::Method"
    AnsiString Method() const;
    std::string_view MethodName() const noexcept;
    const char* File() const { return m_Location.file_name(); }
    int Line() const { return m_nLine; }

    /// "Class::Method#123", with which a log line begins.
    AnsiString Prefix() const;

    /// The three lines for the details pane of an error box.
    AnsiString Details() const;

private:
    TSourceLocation m_Location;
    const char* m_szMethod = nullptr;
    int m_nLine = static_cast<int>(m_Location.line());
};
