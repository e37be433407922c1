#include "foundation/DazuLogging.h"

#include <cstdarg>
#include <cstdio>

CDazuLogging::CDazuLogging()
{
    CoCreateInstance(CLSID_LogSource, nullptr, CLSCTX_ALL, __uuidof(ILogSource), &m_spLogSource);
}

HRESULT CDazuLogging::Write(TLogLevel eLevel, const char* szFormat, ...) const
{
    if (!m_spLogSource)
        return S_OK;

    char szLine[256];
    va_list args;
    va_start(args, szFormat);
    std::vsnprintf(szLine, sizeof szLine, szFormat, args);
    va_end(args);
    return m_spLogSource->Write(eLevel, szLine);
}
