#include "plugin/download/ProcedureConversion.h"

#include <algorithm>
#include <bit>

namespace {

/// A write of two bytes of user memory that is to become a read of them.
struct tagRewrite {
    WORD wAddress;
    std::size_t nFlagOffset; ///< where the client keeps the two bytes in its last segment

    TStep Pattern() const { return step::WriteUser(ADM1_WriteUserMem, wAddress, wAddress + 1); }
};

constexpr tagRewrite WEX_END{0x7110, 0x110};
constexpr tagRewrite WEMU_STEP{0x7102, 0x102};

TSteps WexEndProcedure()
{
    return {std::bit_cast<TStep>(PROCEDURE_TYPE_ADM1),
            step::OptimisticWriteOff(),
            step::Connect(),
            WEX_END.Pattern(),
            {ADM1_WriteDirectUserMem, 0x71, 0x00, 0x71, 0x02, 0x03, 0x00, 0xFF},
            step::End()};
}

void Apply(const tagRewrite& rewrite, tagClientProcedure& procedure)
{
    auto& records = procedure.records;
    if (std::find(records.begin(), records.end(), rewrite.Pattern()) == records.end())
        return;
    std::replace(records.begin(), records.end(), rewrite.Pattern(),
                 step::LoadUser(rewrite.wAddress, rewrite.wAddress + 1));

    auto& flags = procedure.segments.back().content->flags;
    for (const std::size_t nOffset : {rewrite.nFlagOffset, rewrite.nFlagOffset + 1}) {
        if (nOffset < flags.size())
            flags[nOffset] = {};
    }
}

} // namespace

tagPass ConvertProcedure(tagClientProcedure procedure, const AnsiString& model, const TTracer& tracer, TSite site)
{
    auto& records = procedure.records;
    records.insert(records.begin() + 1, step::OptimisticWriteOff());

    if (records == WexEndProcedure()) {
        Apply(WEX_END, procedure);
        tracer.Trace(" - WEX Download-Ende: ADM1_WriteUserMem -> ADM1_LoadImage", site);
    }
    if (_stricmp(model.c_str(), "_wemu") == 0)
        Apply(WEMU_STEP, procedure);

    return {std::move(procedure.segments), {records.begin() + 1, records.end()}};
}
