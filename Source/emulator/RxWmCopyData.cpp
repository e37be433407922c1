#include "emulator/RxWmCopyData.h"

#include "foundation/CodeTexts.h"
#include "handlers/CdiEteEib.h"
#include "handlers/CdiLifeDeviceConnection.h"
#include "platform/classlib/Application.h"

#include <algorithm>

#define TRACE_STEP(...) TRACE_TAIL_AT(TSite("TRxWmCopyData::Bearbeitung"), " - " __VA_ARGS__)

namespace {

/// What becomes of a bus request outside a download.
enum TLiveRoad {
    lrServed,  ///< acknowledged here, then answered by the live device connection
    lrIgnored, ///< the live device connection gets it, but knows nothing to do with it
    lrUnknown, ///< it comes back as an unknown code
};

constexpr std::pair<TEnumEtsFunktion, TLiveRoad> BUS_CODES[] = {
    {FKT_EibExecuteProcedure, lrUnknown}, {FKT_EibDbDoDownload2, lrUnknown}, {FKT_EibGetRomMask, lrServed},
    {FKT_EibSetAddress, lrServed},        {FKT_EibStartComm, lrServed},      {FKT_EibStopComm, lrServed},
    {FKT_EibResetEibBcu, lrIgnored},      {FKT_EibWriteMem, lrIgnored},      {FKT_EibReadMem, lrIgnored},
    {FKT_EibWriteMemBlock, lrServed},     {FKT_EibReadMemBlock, lrServed},   {FKT_EibWriteUserMemBlock, lrIgnored},
    {FKT_EibReadUserMemBlock, lrServed},  {FKT2_SetProgressBar, lrUnknown},  {FKT2_ShowError, lrUnknown},
};

/// Nothing unless it is the code of a bus request.
std::optional<TLiveRoad> LiveRoadOf(ULONG_PTR nCode)
{
    for (const auto& [eCode, eRoad] : BUS_CODES)
        if (static_cast<ULONG_PTR>(eCode) == nCode)
            return eRoad;
    return std::nullopt;
}

bool IsLiveCode(ULONG_PTR nCode)
{
    return LiveRoadOf(nCode - LIVE_CODE_OFFSET).value_or(lrUnknown) != lrUnknown;
}

TEnumEtsFunktion CodeOf(const COPYDATASTRUCT& request)
{
    return static_cast<TEnumEtsFunktion>(request.dwData);
}

void ShowLastError(DWORD dwError)
{
    char szText[512] = "";
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, dwError,
                   MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), szText, std::size(szText), nullptr);
    MessageBoxA(nullptr, szText, "GetLastError", MB_OK | MB_ICONINFORMATION);
}

} // namespace

TRxWmCopyData::TRxWmCopyData(TClientLink& link) : m_Link(link), m_Handlers(link)
{
    TRACE_ENTRY();
}

TRxWmCopyData::~TRxWmCopyData()
{
    TRACE_ENTRY_QUIETLY();
}

void TRxWmCopyData::Bearbeitung(const TMessage& message)
{
    if (message.Msg == WM_USER_PRIVATE_COPYDATA)
        ServeRepost(message);
    else
        Route(message.WParam, *reinterpret_cast<const COPYDATASTRUCT*>(message.LParam));
}

void TRxWmCopyData::Route(WPARAM wSender, const COPYDATASTRUCT& request)
{
    if (IsLiveCode(request.dwData))
        return ServeLive(request);
    TraceName(request);
    if (const TServe pfnServe = RouteOf(CodeOf(request))) {
        pfnServe(m_Handlers, request);
    } else if (!LiveRoadOf(request.dwData)) {
        ServeUnknown(CodeOf(request));
    } else if (m_Link.ServerBlock().fDownload) {
        m_Handlers.Get<TCdiEteEib>("m_CdiEteEib").Execute(request);
    } else {
        Repost(wSender, request);
    }
}

/// What fails here is only shown, and the call goes on, whether the client has sent the request itself or it has come
/// round again: the client has been acknowledged, or has its request back unanswered, and goes on with its next one.
void TRxWmCopyData::ServeLive(const COPYDATASTRUCT& request) noexcept
{
    ShowExceptionsOf([&] {
        TraceName(request);
        TraceBusRequest(request);
        m_Handlers.Get<TLifeDeviceConnection>().Execute(request);
    });
}

void TRxWmCopyData::Repost(WPARAM wSender, const COPYDATASTRUCT& request)
{
    if (LiveRoadOf(request.dwData) == lrServed) {
        m_Link.SendAck(CodeOf(request));
        TRACE_STEP("doSend_WM_USER_SV_ACK(%s)", TextCdiFunktion(CodeOf(request)).c_str());
    }
    TraceBusRequest(request);

    const TBytes block = TBlockReader(request).All();
    TRepost& copy = m_Reposts.emplace_back(TRepost{{block.begin(), block.end()}});
    copy.Request = {request.dwData + LIVE_CODE_OFFSET, copy.Block.size(), copy.Block.data()};
    if (m_Link.PostToServer(WM_USER_PRIVATE_COPYDATA, wSender, reinterpret_cast<LPARAM>(&copy.Request))) {
        TRACE_STEP("PostMessage( %s )", TextCdiFunktion(CodeOf(copy.Request)).c_str());
    } else {
        const DWORD dwError = GetLastError();
        m_Reposts.pop_back();
        ShowLastError(dwError);
    }
}

void TRxWmCopyData::ServeRepost(const TMessage& message)
{
    const auto pending = std::ranges::find_if(
        m_Reposts, [&](const TRepost& copy) { return reinterpret_cast<LPARAM>(&copy.Request) == message.LParam; });
    if (pending == m_Reposts.end())
        return;
    const TRepost copy = std::move(*pending);
    m_Reposts.erase(pending);
    Route(message.WParam, copy.Request);
}

void TRxWmCopyData::ServeUnknown(TEnumEtsFunktion eCode)
{
    constexpr char szText[] = "#*#*#*# Got unknown WM_COPYDATA-Funtion from Client!";
    TRACE_STEP("%s", szText);
    m_Link.MemoAdd(szText);
    m_Link.SendAck(eCode);
}

void TRxWmCopyData::TraceName(const COPYDATASTRUCT& request) const
{
    TRACE_STEP("%s", TextCdiFunktion(CodeOf(request)).c_str());
}

void TRxWmCopyData::TraceBusRequest(const COPYDATASTRUCT& request) const
{
    TRACE_STEP("pcds:: dwData:0x%08lX lpData:0x%08lX cbData:0x%08lX", request.dwData, PtrToUlong(request.lpData),
               request.cbData);
    if (CodeOf(request) != FKT_EibReadMemBlock && CodeOf(request) != FKT2_EibReadMemBlock)
        return;
    if (const auto read = TBlockReader(request).Read<BLOCK_EIB_MEMBLOCK_READ>())
        TRACE_STEP("wBufAddr:0x%04X wMemStart:0x%04X wMemEnd:0x%04X wSegSize=0x%04X", read->wBufAddr, read->wMemStart,
                   read->wMemEnd, static_cast<std::uint16_t>(read->wMemEnd - read->wMemStart + 1));
}
