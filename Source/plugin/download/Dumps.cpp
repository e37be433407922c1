#include "plugin/download/Dumps.h"

#include "foundation/CodeTexts.h"
#include "plugin/download/StepText.h"

namespace {

constexpr std::size_t BYTES_PER_LINE = 16;

/// One line for each 16 bytes, behind the address of the first. `byteText` gets a byte's index.
template <class TByteText>
void LogRows(const TTracer& tracer, const char* szIndent, DWORD dwAddress, std::size_t nCount, TByteText byteText)
{
    for (std::size_t nRow = 0; nRow < nCount; nRow += BYTES_PER_LINE) {
        AnsiString line = Format("%s%08lX: ", szIndent, dwAddress + nRow);
        for (std::size_t n = nRow; n < std::min(nRow + BYTES_PER_LINE, nCount); ++n)
            line += byteText(n);
        tracer.Write(llInfo, line);
    }
}

void LogSegmentData(const TTracer& tracer, const tagImageSegment& segment)
{
    LogRows(tracer, "  ", segment.loc.dwStartAddr, DataOf(segment).size(), [&](std::size_t n) {
        return Format("%c%02X ", segment.pFlags && segment.pFlags[n] ? '+' : '-', segment.pData[n]);
    });
}

void LogSegment(const TTracer& tracer, DWORD dwNumber, const tagImageSegment& segment)
{
    tracer.Write(llInfo, Format("%lu. Segment: cbData = 0x%08lX = %lu", dwNumber, segment.cbData, segment.cbData));
    tracer.Write(llInfo, "  loc.addrSpace   = " + TextAddressSpace(segment.loc.addrSpace));
    tracer.Write(llInfo, Format("  loc.wObjectIdx  = 0x%04X", segment.loc.wObjectIdx));
    tracer.Write(llInfo, Format("  loc.wPropertyId = 0x%04X", segment.loc.wPropertyId));
    tracer.Write(llInfo, Format("  loc.dwStartAddr = 0x%08lX", segment.loc.dwStartAddr));
    LogSegmentData(tracer, segment);
}

HRESULT LogSteps(const TTracer& tracer, IStream& procedure)
{
    TStep step;
    ULONG cbRead = 0;
    for (DWORD dwOffset = 0;; dwOffset += cbRead) {
        PASS_UNLESS_OK(procedure.Read(step.data(), step.size(), &cbRead));
        if (cbRead == 0)
            return S_OK;
        AnsiString line = Format("  %08lX: ", dwOffset);
        for (const BYTE value : std::span(step).first(cbRead))
            line += Format("%02X ", value);
        tracer.Write(llInfo, cbRead == step.size() ? line + TextStep(step) : line);
    }
}

} // namespace

AnsiString TextAddressSpace(TAddressSpace eSpace)
{
    switch (eSpace) {
    case AS_NONE: return "AS_NONE";
    case AS_STANDARD_MEMORY: return "AS_STANDARD_MEMORY";
    case AS_USER_MEMORY: return "AS_USER_MEMORY";
    case AS_SYSTEM_PROPERTY: return "AS_SYSTEM_PROPERTY";
    case AS_APP_PROPERTY: return "AS_APP_PROPERTY";
    case AS_LC_SLAVE_MEMORY: return "AS_LC_SLAVE_MEMORY";
    case AS_LC_EXT_MEMORY: return "AS_LC_EXT_MEMORY";
    case AS_ADC: return "AS_ADC";
    case AS_CONSTANT: return "AS_CONSTANT";
    case AS_POINTER: return "AS_POINTER";
    case AS_PROPERTY: return "AS_PROPERTY";
    }
    return std::to_string(static_cast<DWORD>(eSpace));
}

void LogImage(const TTracer& tracer, const tagImage* pImage)
{
    if (!tracer.IsOn())
        return;
    if (!pImage)
        return tracer.Write(llInfo, "Image: kein Image definiert, pImage == NULL!");

    tracer.Write(llInfo, Format("Image: Segmente-Anzahl = %lu", pImage->cSegments));
    DWORD dwNumber = 0;
    for (const tagImageSegment& segment : SegmentsOf(*pImage))
        LogSegment(tracer, ++dwNumber, segment);
}

void LogMultiPassProcedure(const TTracer& tracer, IStream* pProcedure)
{
    if (!tracer.IsOn())
        return;
    if (!pProcedure)
        return tracer.Write(llInfo, "Keine Procedure definiert, ppProcedureStream == NULL!");

    tracer.Write(llInfo, "Procedure:");
    if (const HRESULT hr = LogSteps(tracer, *pProcedure); hr != S_OK) {
        tracer.Error("(*ppProcedureStream)->Read() = " + TextHResult(hr),
                     TSite("TtavoHawkImpl::LogMultiPassProcedure"));
    }
    pProcedure->Seek({}, STREAM_SEEK_SET, nullptr);
}

void LogBuffer(const TTracer& tracer, DWORD dwBuffer, DWORD dwStart, std::span<const BYTE> data, DWORD dwEnd)
{
    if (!tracer.IsOn())
        return;
    tracer.Write(llInfo, Format("dwBuffer=0x%08lX dwStart=0x%08lX dwEnd=0x%08lX ", dwBuffer, dwStart, dwEnd));
    LogRows(tracer, "", dwStart, data.size(), [&](std::size_t n) { return Format("  %02X ", data[n]); });
}
