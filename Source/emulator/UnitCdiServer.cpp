// The server window's life: opening, the client's messages, and the close.

#include "emulator/UnitCdiServer.h"

#include "foundation/CodeTexts.h"

namespace {

bool IsRequest(UINT uMsg)
{
    return uMsg == WM_COPYDATA || uMsg == WM_USER_PRIVATE_COPYDATA;
}

bool IsProtocolMessage(UINT uMsg)
{
    return IsRequest(uMsg) || (uMsg >= WM_USER_SV_START && uMsg <= WM_USER_SV_END) ||
           (uMsg >= WM_USER_CL_START && uMsg <= WM_USER_CL_END);
}

TWindowState ToWindowState(int nValue)
{
    return nValue == wsNormal || nValue == wsMaximized ? static_cast<TWindowState>(nValue) : wsMinimized;
}

/// 0 for a handle that names no window.
DWORD ProcessOf(HWND hWnd)
{
    DWORD idProcess = 0;
    GetWindowThreadProcessId(hWnd, &idProcess);
    return idProcess;
}

} // namespace

void TFormCdiServer::FormCreate()
{
    TRACE("%s", TextCdiFunktion(m_ServerBlock.eEtsFunktion).c_str());
    m_ServerBlock.nLaufzeit = 0;
    m_ServerBlock.nMessages = 0;
    SetCaptionInfo();
    SetWindowState(ToWindowState(Profile().ReadInteger(SECTION, "WindowState", wsMinimized)));
    ReadAttempts();

    PanelCdiFunktion.SetCaption(TextCdiFunktion(m_ServerBlock.eEtsFunktion));
    ShowHex(Panel_lDeviceId, m_ServerBlock.lDeviceId);
    ShowHandle(Panel_hWndParent, m_ServerBlock.hWndParent);
    ShowHandle(Panel_hWndClient, m_ServerBlock.hWndClient);
    ShowHandle(Panel_hWndSupport, m_ServerBlock.hWndSupport);
    ShowHandle(Panel_hWndServer, m_ServerBlock.hWndServer);
    ShowHandle(Panel_hWndEtsMain, m_ServerBlock.hWndEtsMain);
    ShowRunTime();

    m_RxWmCopyData.emplace(*this);
    SwitchMemo(Profile().ReadBool(SECTION, "MemoOn", false));
    TimerLaufzeit.SetEnabled(true);
    TimerStartUp.SetEnabled(true);
    m_bCreated = true;
}

void TFormCdiServer::Dispatch(TMessage& message)
{
    if (m_bCreated && IsProtocolMessage(message.Msg)) {
        ++m_ServerBlock.nMessages;
        LeaveOutIfUnmade([&] { MemoMessage(Handle(), message); });
        if (!IsRequest(message.Msg))
            LeaveOutIfUnmade([&] { LogMessage(Handle(), message); });
        HandleProtocolMessage(message);
    } else if (message.Msg == WM_CALL_DELIVERED && m_pCourier && m_pCourier->IsDone()) {
        CallDelivered();
    } else {
        TForm::Dispatch(message);
    }
}

void TFormCdiServer::HandleProtocolMessage(const TMessage& message)
{
    const auto hWndSender = reinterpret_cast<HWND>(message.WParam);
    switch (message.Msg) {
    case WM_COPYDATA:
        if (message.LParam && IsWindowOfClient(hWndSender))
            m_RxWmCopyData->Bearbeitung(message);
        break;
    case WM_USER_PRIVATE_COPYDATA: m_RxWmCopyData->Bearbeitung(message); break;
    case WM_USER_CL_START: TimerShellExecute.SetEnabled(false); break;
    case WM_USER_CL_RETURN: ClientEndsCall(message.LParam ? CDI_OK : CDI_CANCEL); break;
    case WM_USER_CL_STOP:
        if (hWndSender)
            PostMessageA(hWndSender, WM_USER_SV_STOP, Self(), 1);
        ClientEndsCall(CDI_OK);
        break;
    }
}

bool TFormCdiServer::IsWindowOfClient(HWND hWnd) const
{
    const HWND hWndClient = m_ServerBlock.hWndClient;
    if (!hWndClient)
        return false;
    // Nearly every request names the client's own window, and asking the system would be a tenth of its cost.
    return hWnd == hWndClient || (ProcessOf(hWnd) != 0 && ProcessOf(hWnd) == ProcessOf(hWndClient));
}

void TFormCdiServer::FormCloseQuery()
{
    m_pCourier.reset();
    PostStopBurst(250);
    SendToClient(WM_USER_SV_STOP, 0);
    m_bCreated = false;
}

void TFormCdiServer::FormClose()
{
    PostStopBurst(1);
    if (Profile().ReadWriteBool(SECTION, "MemoSave", false))
        SaveMemo();
    m_RxWmCopyData.reset();
}

/// Whatever a client is waiting for at this moment, one of the three messages releases it.
void TFormCdiServer::PostStopBurst(DWORD nPause)
{
    for (int i = 0; i < 10; ++i) {
        PostToClient(WM_USER_SV_STOP, Self(), 0);
        PostToClient(WM_USER_SV_ACK, Self(), 0);
        PostToClient(WM_USER_CL_STOP, reinterpret_cast<WPARAM>(m_ServerBlock.hWndClient.load()), 0);
        Sleep(nPause);
    }
}
