#pragma once

#include "platform/com/ComPtr.h"
#include "platform/host/LogSource.h"

enum TLogLevel : LONG { llInfo = 0, llError = 2 };

/// Hands lines to the host's log. Without a log source it is valid and writes nothing.
class CDazuLogging {
public:
    CDazuLogging();
    CDazuLogging(const CDazuLogging&) = delete;
    CDazuLogging& operator=(const CDazuLogging&) = delete;

    /// Writes one line, cut to 255 characters.
    [[gnu::format(gnu_printf, 3, 4)]] HRESULT Write(TLogLevel eLevel, const char* szFormat, ...) const;

private:
    CComPtr<ILogSource> m_spLogSource;
};
