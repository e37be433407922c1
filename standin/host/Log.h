#pragma once

#include "platform/classlib/Strings.h"
#include "standin/host/ClassRegistration.h"

#include <vector>

namespace standin {

class TLogSource;

/// A line number is what follows a "#" that stands directly behind a name.
AnsiString WithoutLineNumbers(AnsiString text);

/// The host's log: while it lives, the log source can be created by its class identifier, and keeps every line.
class TLog {
public:
    TLog();
    ~TLog();

    /// Each line behind its level, with the source line numbers taken out: "2 TClass::Method# -ERROR- text".
    std::vector<AnsiString> Lines() const;

    /// Each line as it was written.
    std::vector<AnsiString> RawLines() const;

    void Clear();

    /// The references to the log source that others hold.
    ULONG References() const;

private:
    CComPtr<TLogSource> m_spSource;
    TClassRegistration m_Registration;
};

} // namespace standin
