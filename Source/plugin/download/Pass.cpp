#include "foundation/CodeTexts.h"
#include "platform/host/HawkImageHelper.h"
#include "plugin/download/tavoHawkImpl.h"

#include <algorithm>

namespace {

void Fill(std::span<BYTE> target, TBytes source)
{
    std::memcpy(target.data(), source.data(), std::min(target.size(), source.size()));
}

} // namespace

HRESULT TtavoHawkImpl::BuildPass(const tagPass& pass, const tagHostCall& call, THelperFailures eFailures, TSite site)
{
    const auto check = [&](HRESULT hr, const char* szCall) {
        return eFailures == hfAlways ? Tracer().CheckAlways(hr, szCall, site) : Tracer().Check(hr, szCall, site);
    };

    CHawkImageHelper imageOut;
    for (const auto& [loc, cbData, content] : pass.segments) {
        PASS_UNLESS_OK(check(imageOut.AddImageSegment(loc, cbData, true), "imageOut.AddImageSegment"));
        if (content) {
            const tagImageSegment& segment = ExpectSegment(imageOut, loc, site);
            Fill(DataOf(segment), content->data);
            Fill(FlagsOf(segment), content->flags);
        }
    }
    const TBytes steps = std::as_bytes(std::span(pass.steps));
    PASS_UNLESS_OK(check(imageOut.AppendProcedure(PROCEDURE_TYPE_ADM1, steps), "imageOut.AppendProcedure"));
    PASS_UNLESS_OK(check(imageOut.DetachTo(&call.imageOut, call.ppProcedureStream), "imageOut.DetachTo"));
    return TraceExit(S_OK, site);
}

const tagImageSegment& TtavoHawkImpl::ExpectSegment(const CHawkImageHelper& image, const tagImageLocation& loc,
                                                    TSite site)
{
    const tagImageSegment* pSegment = image.FindSegment(loc);
    if (!pSegment)
        FailRequest("Expected image segment not found", EIBLIB_ERR_NO_DATA, E_UNEXPECTED, site);
    return *pSegment;
}

/// A failed pass does not end the download: the client decides what follows.
TEibLibReturn TtavoHawkImpl::PassResult(TSite site) const
{
    if (!m_fExecutionFailed)
        return EIBLIB_OK;
    const AnsiString request = TextCdiFunktion(m_Request.dwData).substr(std::strlen("FKT_"));
    Tracer().Error("Error while executing " + request, site);
    return EIBLIB_ERR_EXECUTION;
}

void TtavoHawkImpl::AnswerWithWord(TSite site)
{
    DoSendEibLibReturn(PassResult(site));
    TraceExit(S_OK, site);
}
