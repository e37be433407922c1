// What the server window does once a second.

#include "emulator/BoundedSend.h"
#include "emulator/UnitCdiServer.h"
#include "foundation/SprTavoZed3.h"

namespace {

/// It turns on from one window to the next.
const char* TurnSpinner()
{
    static constexpr const char* POSITIONS[] = {"/", "---", "\\", "|"};
    static std::atomic<unsigned> nTurns = 0;
    return POSITIONS[++nTurns % std::size(POSITIONS)];
}

} // namespace

void TFormCdiServer::TimerLaufzeitTimer()
{
    ++m_ServerBlock.nLaufzeit;
    UpdateWindow(m_ServerBlock.Zed3Window->Handle());
    ShowRunTime();
    const bool fAlive = PruefeClient();
    if (fAlive && !HasOutlivedDownload())
        return;

    TimerLaufzeit.SetEnabled(false);
    if (fAlive)
        GiveUp("The download has been stopped, but the client did not end the call.", false);
    else
        GiveUp(LanguageText(ltClientDidNotAnswer) + " " + m_ServerBlock.CdiExeName->GetFullName() + "  " +
                   m_ServerBlock.Cdi16bDllName,
               m_ServerBlock.fClientLostMessage);
}

bool TFormCdiServer::PruefeClient()
{
    if (!m_ServerBlock.fClientStarted || !m_ServerBlock.hWndClient) {
        ShowAlive(m_ServerBlock.fClientStarted ? clYellow : clWhite, "");
        return true;
    }
    if (AskAlive()) {
        m_nAskAliveFailures = 0;
        ShowAlive(clLime, TurnSpinner());
        SetCaptionInfo();
        return true;
    }
    PanelAlive.SetColor(clRed);
    Tracer().Error(Format("WM_USER_SV_ASKALIVE ==  false, Versuch Nr: %d", m_nAskAliveFailures));
    ReadAttempts();
    return ++m_nAskAliveFailures < m_nAttempts;
}

bool TFormCdiServer::AskAlive()
{
    const std::uint32_t nMessagesBefore = m_ServerBlock.nMessages;
    if (const auto answer = SendBounded(m_ServerBlock.hWndClient, WM_USER_SV_ASKALIVE, Self(), 1))
        return *answer != 0;
    // The time may have gone into a request that was served while the question was open.
    return m_ServerBlock.nMessages != nMessagesBefore;
}

/// The host waits for the thread of a stopped download, so its client gets the liveness period and no more.
bool TFormCdiServer::HasOutlivedDownload()
{
    const TThread* pThread = m_ServerBlock.DownloadThread;
    return pThread && pThread->Terminated() && m_nSecondsSinceDownload++ >= m_nAttempts;
}

void TFormCdiServer::ReadAttempts()
{
    m_nAttempts = Profile().ReadInteger(SECTION, "AttemptAskClientAlive", 10);
}

void TFormCdiServer::ShowAlive(COLORREF color, const char* szCaption)
{
    PanelAlive.SetColor(color);
    PanelAlive.SetCaption(szCaption);
}

void TFormCdiServer::ShowRunTime()
{
    const std::uint32_t nSeconds = m_ServerBlock.nLaufzeit;
    PanelLaufzeit.SetCaption(Format("%02u:%02u:%02u", nSeconds / 3600, nSeconds % 3600 / 60, nSeconds % 60));
    PanelMessages.SetCaption(std::to_string(m_ServerBlock.nMessages));
}

void TFormCdiServer::SetCaptionInfo()
{
    SetCaption(Format("CdiServer: %u / %s / %s", m_ServerBlock.nMessages, m_ServerBlock.Cdi16aDllName.c_str(),
                      m_ServerBlock.Cdi16bDllName.c_str()));
}
