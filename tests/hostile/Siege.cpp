#include "tests/hostile/Siege.h"

#include "dataservice/CdiFunction.h"
#include "foundation/DetailBox.h"
#include "plugin/download/ProcedureConversion.h"
#include "plugin/download/StepText.h"

using namespace standin;

extern void* g_pImportedSleep asm("__imp__Sleep@4");
extern void* g_pImportedMessageBox asm("__imp__MessageBoxA@16");

namespace {

constexpr std::size_t PAGE = 4096;
constexpr std::size_t ROOM = 2 * PAGE;

TSiege* g_pSiege = nullptr;
bool g_fBoxShown = false;

int WINAPI CountMessageBox(HWND, const char*, const char*, UINT)
{
    g_fBoxShown = true;
    return IDOK;
}

std::uint8_t* MakeGuardPage()
{
    void* pArea = VirtualAlloc(nullptr, ROOM + PAGE, MEM_RESERVE, PAGE_NOACCESS);
    return static_cast<std::uint8_t*>(VirtualAlloc(pArea, ROOM, MEM_COMMIT, PAGE_READWRITE)) + ROOM;
}

bool HasBytes(const tagMemoryRequest& request)
{
    return request.dwMemStart <= request.dwMemEnd && request.SegSize() <= 0xFFFF;
}

bool AcceptsProcedure(const COPYDATASTRUCT& request)
{
    const tagPass pass = ConvertProcedure(ParseExecuteProcedure(request), "_wemu", {nullptr, false});
    std::ranges::for_each(pass.steps, TextStep); // as for the log
    return std::ranges::none_of(pass.segments, [](const tagPassSegment& segment) { return segment.cbData == 0; });
}

} // namespace

// These take the place of the foundation's boxes, which the linker then leaves out of this program.
int ShowDetailBox(const AnsiString&, const AnsiString&, const AnsiString&, UINT)
{
    g_fBoxShown = true;
    return IDOK;
}

void ShowErrorBox(const AnsiString&, TSite)
{
    g_fBoxShown = true;
}

void ShowErrorBox(const AnsiString&, const AnsiString&, TSite)
{
    g_fBoxShown = true;
}

bool DriverAccepts(const COPYDATASTRUCT& request)
try {
    switch (request.dwData) {
    case 5100: return AcceptsProcedure(request);
    case 5200: return ParseSetAddress(request).wBusMode == 1 && ParseSetAddress(request).NewPhysAddr == 0x1105;
    case 5302: return HasBytes(ParseWriteMemBlock(request));
    case 5303: return HasBytes(ParseReadMemBlock(request));
    case 5304:
    case 5305: return HasBytes(ParseUserMemBlock(request));
    case 5101:
    case 5300:
    case 5301:
    case 15306:
    case 15307: return false;
    default: return true;
    }
} catch (const EBadRequest&) {
    return false;
}

TSiege::TSiege(TSampleHost& host, bool fDownload)
    : m_Host(host),
      m_pGuardPage(MakeGuardPage()),
      m_Sleep(g_pImportedSleep, reinterpret_cast<void*>(Pause)),
      m_MessageBox(g_pImportedMessageBox, reinterpret_cast<void*>(CountMessageBox))
{
    g_pSiege = this;
    m_ServerBlock.pLog = &m_Logging;
    m_ServerBlock.ProfileInfo = std::make_unique<TProfileInfo>();
    m_ServerBlock.hWndEtsMain = m_MainWindow.Handle();
    m_ServerBlock.spDevice = &host.device;
    m_ServerBlock.CdiFunction = std::make_unique<TCdiFunction>(nullptr, false, m_ServerBlock.spDevice);
    m_ServerBlock.fDownload = fDownload;
}

TSiege::~TSiege()
{
    VirtualFree(m_pGuardPage - ROOM, 0, MEM_RELEASE);
}

TVerdict TSiege::Send(const TRequest& request, bool fTraced, LRESULT lAnswer)
{
    m_Outcome = {};
    g_fBoxShown = false;
    m_lAnswer = lAnswer;
    m_ServerBlock.fLog = fTraced;
    m_ServerBlock.Hawk.ePhase = ehpWait;

    std::uint8_t* const pBlock = m_pGuardPage - request.block.size();
    std::ranges::copy(request.block, pBlock);
    const COPYDATASTRUCT copyData{request.nCode, request.block.size(), request.block.empty() ? nullptr : pBlock};
    m_Dispatcher.Bearbeitung({WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copyData)});
    if (m_Outcome.repost)
        m_Dispatcher.Bearbeitung(*m_Outcome.repost);

    m_Log.Clear();
    m_Host.calls.Clear();
    return lAnswer == 1 ? VerdictOn(request.nCode) : vdNeither;
}

TVerdict TSiege::VerdictOn(std::uint32_t nCode) const
{
    const TWireBytes& reply = m_Outcome.reply;
    if (m_Outcome.fRefused || g_fBoxShown)
        return vdRefused;
    if (nCode >= 4101 && nCode <= 4103)
        return reply.empty() || LongAt(reply, 0) <= 0 ? vdRefused : vdServed;
    if (nCode >= 3100 && nCode <= 3401 && !reply.empty())
        return WordAt(reply, 0) == 0 ? vdServed : vdNeither;
    return !reply.empty() || nCode == 1102 || nCode == 1103 || nCode == 2100 ? vdServed : vdNeither;
}

void WINAPI TSiege::Pause(DWORD)
{
    tagServerBlock& block = g_pSiege->m_ServerBlock;
    if (block.Hawk.ePhase != ehpAuftrag)
        return;
    g_pSiege->m_Outcome.fRefused = !DriverAccepts(block.RequestCopyData);
    block.Hawk.Reply = BytesOf(block.wEibLibReturn);
    block.Hawk.ePhase = ehpWmCopyData;
}

LRESULT TSiege::SendCopyData()
{
    const auto* pBytes = static_cast<const std::uint8_t*>(m_ServerBlock.CopyData.lpData);
    m_Outcome.reply.assign(pBytes, pBytes + m_ServerBlock.CopyData.cbData);
    return m_lAnswer;
}

bool TSiege::PostToServer(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_USER_PRIVATE_COPYDATA)
        m_Outcome.repost = TMessage{uMsg, wParam, lParam};
    return true;
}
