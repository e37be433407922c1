#include "plugin/download/StepText.h"

#include <algorithm>

namespace {

/// The first byte of the procedure type, which the dump meets as if it were a step.
constexpr BYTE MAGIC_NUMBER = LOBYTE(PROCEDURE_TYPE_ADM1.Data1);

int WordAt(const TStep& step, std::size_t nOffset)
{
    return MAKEWORD(step[nOffset + 1], step[nOffset]);
}

AnsiString Range(const TStep& step, std::size_t nOffset = 1)
{
    return Format("0x%04X..0x%04X ", WordAt(step, nOffset), WordAt(step, nOffset + 2));
}

AnsiString UserRange(const TStep& step)
{
    return Format("0x%06X..0x%06X ", (step[5] >> 4) << 16 | WordAt(step, 1), (step[5] & 0x0F) << 16 | WordAt(step, 3));
}

AnsiString RangeAndData(const TStep& step)
{
    const auto room = std::span(step).subspan(5);
    const int nCount = std::clamp<int>(WordAt(step, 3) - WordAt(step, 1) + 1, 0, room.size());
    AnsiString text = Range(step);
    for (const BYTE value : room.first(nCount))
        text += Format("0x%02X ", value);
    return text;
}

AnsiString Extension(const TStep& step)
{
    switch (step[1]) {
    case ADM1_LoadImage: return "ADM1_LoadImage " + Range(step, 3);
    case Internal_EnableOptimisticWrite: return Format("Internal_EnableOptimisticWrite 0x%02X ", step[2]);
    default: return " ???";
    }
}

} // namespace

AnsiString TextStep(const TStep& step)
{
    switch (step[0]) {
    case ADM1_Start: return " ADM1_Start";
    case ADM1_Load: return " ADM1_Load";
    case ADM1_LoadCompleted: return " ADM1_LoadCompleted";
    case ADM1_Segment: return " ADM1_Segment";
    case ADM1_Unload: return " ADM1_Unload";
    case ADM1_PropWrite: return " ADM1_PropWrite";
    case ADM1_PropWriteVerify: return " ADM1_PropWriteVerify";
    case ADM1_PropCompare: return " ADM1_PropCompare";
    case ADM1_Write: return " ADM1_Write " + Range(step);
    case ADM1_WriteVerify: return " ADM1_WriteVerify " + Range(step);
    case ADM1_WriteDirect: return " ADM1_WriteDirect " + RangeAndData(step);
    case ADM1_CompareDirect: return " ADM1_CompareDirect " + RangeAndData(step);
    case ADM1_Restart: return " ADM1_Restart";
    case ADM1_Delay: return " ADM1_Delay";
    case ADM1_Connect: return " ADM1_Connect";
    case ADM1_Disconnect: return " ADM1_Disconnect";
    case ADM1_WriteUserMem: return " ADM1_WriteUserMem " + UserRange(step);
    case ADM1_WriteVerifyUserMem: return " ADM1_WriteVerifyUserMem " + UserRange(step);
    case ADM1_WriteDirectUserMem: return " ADM1_WriteDirectUserMem " + RangeAndData(step);
    case MAGIC_NUMBER: return " Magic Number";
    case ADM1_Extended: return " ADM1_Extended " + Extension(step);
    case ADM1_End: return " ADM1_End";
    default: return " ???";
    }
}
