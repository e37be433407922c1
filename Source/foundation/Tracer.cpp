#include "foundation/Tracer.h"

#include <cstdarg>
#include <cstdio>

void TTracer::Trace(std::string_view tail, TSite site) const
{
    if (m_fOn)
        Write(llInfo, site.Prefix().append(tail));
}

void TTracer::TraceQuietly(TSite site, const char* szFormat, ...) const noexcept
{
    if (!m_fOn || !m_pLog)
        return;
    char szTail[256];
    va_list args;
    va_start(args, szFormat);
    std::vsnprintf(szTail, sizeof szTail, szFormat, args);
    va_end(args);
    const std::string_view method = site.MethodName();
    m_pLog->Write(llInfo, "%.*s#%d%s", static_cast<int>(method.size()), method.data(), site.Line(), szTail);
}

void TTracer::Error(std::string_view text, TSite site) const
{
    Write(llError, site.Prefix().append(" -ERROR- ").append(text));
}

HRESULT TTracer::Check(HRESULT hr, std::string_view callText, TSite site) const
{
    return m_fOn ? CheckAlways(hr, callText, site) : hr;
}

HRESULT TTracer::CheckAlways(HRESULT hr, std::string_view callText, TSite site) const
{
    if (hr == S_FALSE) {
        if (m_fOn)
            Trace(AnsiString(" -S_FALSE- ").append(callText), site);
    } else if (hr != S_OK) {
        Error(callText, site);
    }
    return hr;
}

void TTracer::Write(TLogLevel eLevel, const AnsiString& line) const
{
    if (m_pLog)
        m_pLog->Write(eLevel, "%s", line.c_str());
}
