// Dispatch, set-up and reply. The operations are in CdiLifeDeviceOperations.cpp.

#include "handlers/CdiLifeDeviceConnection.h"

#include "foundation/CodeTexts.h"
#include "foundation/DetailBox.h"
#include "foundation/SprTavoZed3.h"

#include <exception>

namespace {

/// So many milliseconds the host's main window gets for its answer, should it belong to another thread.
constexpr UINT HOST_ANSWER_TIME = 10'000;

bool IsOfThisProcess(HWND hWnd)
{
    DWORD dwProcess = 0;
    return GetWindowThreadProcessId(hWnd, &dwProcess) != 0 && dwProcess == GetCurrentProcessId();
}

/// Null when the window offers none. Question and answer are addresses, which mean nothing in another process.
TGetLifeDeviceConnection AskForProcedure(HWND hWndHost)
{
    static const UINT uGetAppProc = RegisterWindowMessageA(GET_APP_PROC_MESSAGE);
    const auto lName = reinterpret_cast<LPARAM>(GET_LIFE_DEVICE_CONNECTION);
    DWORD_PTR nAddress = 0;
    if (!IsOfThisProcess(hWndHost) ||
        !SendMessageTimeoutA(hWndHost, uGetAppProc, 0, lName, SMTO_NORMAL, HOST_ANSWER_TIME, &nAddress))
        return nullptr;
    return reinterpret_cast<TGetLifeDeviceConnection>(nAddress);
}

AnsiString SetUpResult(HRESULT hr)
{
    return "GetLifeDeviceConnection: hr = " + TextHResult(hr);
}

/// Raises a flag for as long as it lives.
class TRaised {
public:
    explicit TRaised(bool& fFlag) : m_fFlag(fFlag) { m_fFlag = true; }
    TRaised(const TRaised&) = delete;
    TRaised& operator=(const TRaised&) = delete;
    ~TRaised() { m_fFlag = false; }

private:
    bool& m_fFlag;
};

/// Counts itself for as long as it lives.
class TCounted {
public:
    explicit TCounted(int& nCount) : m_nCount(nCount) { ++m_nCount; }
    TCounted(const TCounted&) = delete;
    TCounted& operator=(const TCounted&) = delete;
    ~TCounted() { --m_nCount; }

private:
    int& m_nCount;
};

} // namespace

TLifeDeviceConnection::TLifeDeviceConnection(TClientLink& link) : TRequestHandler(link)
{
    TRACE_ENTRY();
}

TLifeDeviceConnection::~TLifeDeviceConnection()
{
    TRACE_ENTRY_QUIETLY();
}

void TLifeDeviceConnection::Execute(const COPYDATASTRUCT& request)
{
    // Behind those that wait, a request waits too, so that the replies keep the order of the requests.
    if (m_fSettingUp || !m_Waiting.empty()) {
        const TBytes block = TBlockReader(request).All();
        m_Waiting.push_back({request.dwData, {block.begin(), block.end()}});
        return;
    }
    Serve(request);
}

/// Only the request on the bottom of the stack serves those that wait: those above it have to end first.
void TLifeDeviceConnection::Serve(const COPYDATASTRUCT& request, TSite site)
{
    const TCounted serving(m_nServing);
    const bool fBottom = m_nServing == 1;
    TRACE_TAIL_AT(site, " - Entry [%s]", TextCdiFunktion(request.dwData).c_str());
    try {
        Dispatch(request);
    } catch (const EBadRequest& refusal) {
        StopClient(refusal.what(), site);
    } catch (...) {
        if (fBottom)
            ServeWaitingAfterFailure(site);
        throw;
    }
    TRACE_TAIL_AT(site, " - Exit [%s]", TextCdiFunktion(request.dwData).c_str());
    if (fBottom)
        ServeWaiting(site);
}

/// They have waited for this request, not for its failure, which is the one that goes on.
void TLifeDeviceConnection::ServeWaitingAfterFailure(TSite site) noexcept
try {
    ServeWaiting(site);
} catch (...) {
}

void TLifeDeviceConnection::ServeWaiting(TSite site)
{
    // A request that fails does not end those behind it, which have not waited for its failure.
    std::exception_ptr firstFailure;
    while (!m_Waiting.empty()) {
        tagWaiting next = std::move(m_Waiting.front());
        m_Waiting.pop_front();
        try {
            Serve({next.dwData, next.Block.size(), next.Block.data()}, site);
        } catch (...) {
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

void TLifeDeviceConnection::Dispatch(const COPYDATASTRUCT& request)
{
    switch (const auto nCode = static_cast<std::int32_t>(request.dwData)) {
    case FKT2_EibGetRomMask: return DoEibGetRomMask();
    case FKT2_EibSetAddress: return DoEibSetAddress();
    case FKT2_EibStartComm: return DoEibStartComm();
    case FKT2_EibStopComm: return DoEibStopComm();
    case FKT2_EibWriteMemBlock: return DoEibWriteMemBlock(request);
    case FKT2_EibReadMemBlock: return DoEibReadMemBlock(request);
    case FKT2_EibReadUserMemBlock: return DoEibReadUserMemBlock(request);
    default: throw EBadRequest(Format("unknown TEnumEtsFunktion (0x%08X = %d)", nCode, nCode));
    }
}

CComPtr<IDeviceManagement> TLifeDeviceConnection::ggfCreateDeviceManagment()
{
    TRACE("Entry");
    if (!m_spDeviceManagment) {
        const TRaised settingUp(m_fSettingUp);
        const auto spManagement = ObtainInterface();
        if (!spManagement || !Connect(*spManagement.Get()))
            return nullptr;
        m_spDeviceManagment = spManagement;
    }
    return m_spDeviceManagment;
}

/// The set-up is over once it has failed: what comes in while its box is open is served, as during any box.
void TLifeDeviceConnection::ShowSetUpFailure(const AnsiString& message, const std::optional<AnsiString>& detail,
                                             TSite site)
{
    m_fSettingUp = false;
    if (detail)
        ShowErrorBox(message, *detail, site);
    else
        ShowErrorBox(message, site);
}

CComPtr<IDeviceManagement> TLifeDeviceConnection::ObtainInterface(TSite site)
{
    TRACE_TAIL_AT(site, " - TLifeDeviceConnection: Interface ermitteln start)");
    const TGetLifeDeviceConnection GetConnection = AskForProcedure(ServerBlock().hWndEtsMain);
    TRACE_TAIL_AT(site, " - GETLIFEDEVICECONNECTION SendMessage beendet");
    if (!GetConnection) {
        ShowSetUpFailure(LanguageText(ltConnectionFailed), {}, site);
        return nullptr;
    }

    CComPtr<IDeviceManagement> spManagement;
    const HRESULT hr =
        GetConnection(ServerBlock().spDevice.Get(), 0, 0, -1, __uuidof(IDeviceManagement), &spManagement);
    if (FAILED(hr) || !spManagement) {
        Tracer().Error(SetUpResult(hr), site);
        ShowSetUpFailure(LanguageText(ltCheckBusConnection), SetUpResult(hr), site);
        return nullptr;
    }
    TRACE_TAIL_AT(site, " - %s", SetUpResult(hr).c_str());
    TRACE_TAIL_AT(site, " - TLifeDeviceConnection: Interface ermitteln ende)");
    return spManagement;
}

bool TLifeDeviceConnection::Connect(IDeviceManagement& management, TSite site)
{
    TRACE_TAIL_AT(site, " - TLifeDeviceConnection: Connect start)");
    const HRESULT hr = management.Connect();
    TRACE_TAIL_AT(site, " - %s", SetUpResult(hr).c_str());
    if (FAILED(hr)) {
        Tracer().Error("m_spDeviceManagment->Connect()", site);
        ShowSetUpFailure(LanguageText(ltNoBusAccess), SetUpResult(hr), site);
        return false;
    }
    TRACE_TAIL_AT(site, " - TLifeDeviceConnection: Connect ende)");
    return true;
}

void TLifeDeviceConnection::Answer(TEnumEtsFunktion eCode, TBytes reply, TSite site) const
{
    if (!SendReply(eCode, reply))
        StopClient("lResult != true(WM_USER_CL_STOP & WM_USER_SV_STOP)", site);
    TRACE_TAIL_AT(site, " - Exit");
}

void TLifeDeviceConnection::AnswerOk(TEnumEtsFunktion eCode, TSite site) const
{
    ServerBlock().wEibLibReturn = EIBLIB_OK;
    Answer(eCode, BytesOf(ServerBlock().wEibLibReturn), site);
}
