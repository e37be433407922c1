#include "foundation/Tracer.h"

void TTracer::Trace(std::string_view tail, TSite site) const
{
    if (m_fOn)
        Write(llInfo, site.Prefix().append(tail));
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
    if (hr == S_FALSE)
        Trace(AnsiString(" -S_FALSE- ").append(callText), site);
    else if (hr != S_OK)
        Error(callText, site);
    return hr;
}

void TTracer::Write(TLogLevel eLevel, const AnsiString& line) const
{
    if (m_pLog)
        m_pLog->Write(eLevel, "%s", line.c_str());
}
