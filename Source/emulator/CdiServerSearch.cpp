// How the server window comes by its client: it looks for a running one, or starts one and looks again.

#include "emulator/ClientSearch.h"
#include "emulator/UnitCdiServer.h"
#include "foundation/CodeTexts.h"
#include "foundation/DetailBox.h"
#include "foundation/SprTavoZed3.h"
#include "platform/classlib/Exception.h"
#include "platform/classlib/Files.h"

#include <shellapi.h>

void TFormCdiServer::TimerStartUpTimer()
{
    TimerStartUp.SetEnabled(false);
    SucheClient();
    if (SucheClientGlobal())
        Funktionsbearbeitung();
    else if (!StartClient())
        EndCall(CDI_CANCEL);
}

void TFormCdiServer::TimerScannerTimer()
{
    TimerScanner.SetEnabled(false);
    if (SucheClientGlobal()) {
        TimerShellExecute.SetEnabled(false);
        Funktionsbearbeitung();
    } else {
        TimerScanner.SetEnabled(true);
    }
}

void TFormCdiServer::TimerShellExecuteTimer()
{
    TimerLaufzeit.SetEnabled(false);
    EndCall(CDI_CANCEL);
    const AnsiString text = LanguageText(ltUnableToStart) + " " + m_ServerBlock.CdiExeName->GetFullName();
    const AnsiString detail = Format("Error = Timeout / Interval[ms]:%u", TimerShellExecute.Interval());
    MemoAdd(text);
    ShowErrorBox(text, detail);
    Tracer().Error(text + detail);
}

/// Only opens the search in the traces: the block of a new call names no client that could be tried first.
void TFormCdiServer::SucheClient()
{
    TRACE_ENTRY();
    if (IsMemoOn())
        MemoAdd("SucheClient: '" + m_ServerBlock.CdiExeName->GetFullName() + "'");
}

bool TFormCdiServer::SucheClientGlobal()
{
    TRACE_ENTRY();
    if (IsMemoOn())
        MemoAdd("SucheClientGlobal: '" + m_ServerBlock.CdiExeName->GetFullName() + "'");
    SetClientWindow(nullptr);
    const TSearchResult found = SearchClient(Handle(), m_ServerBlock.uFindMessage);
    SetClientWindow(found.hWndClient);

    if (IsMemoOn() || Tracer().IsOn()) {
        const AnsiString text = Format("Windows: polled=%ld answered=%ld hWndCliend=0x%08lX", found.lPolled,
                                       found.lAnswered, HandleToULong(found.hWndClient));
        MemoAdd(text);
        TRACE("%s", text.c_str());
    }
    return m_ServerBlock.fClientStarted = found.hWndClient != nullptr;
}

bool TFormCdiServer::StartClient()
{
    TRACE_ENTRY();
    try {
        LaunchClient();
        m_ServerBlock.fClientStarted = true;
        TimerShellExecute.SetInterval(m_ServerBlock.TimeOutStartClient);
        TimerShellExecute.SetEnabled(true);
        TimerScanner.SetEnabled(true);
        return true;
    } catch (const Exception& failure) {
        GiveUp(failure.what(), true);
    } catch (...) {
        Tracer().Error("Unbekannter Fehler!");
    }
    return false;
}

void TFormCdiServer::LaunchClient()
{
    const TSite site("TFormCdiServer::StartClient");
    const AnsiString& path = m_ServerBlock.CdiExeName->GetFullName();
    if (IsMemoOn())
        MemoAdd("StartClient: \"" + path + "\"");
    if (!FileExists(path))
        throw Exception(LanguageText(ltFileNotFound) + ": " + path);

    const AnsiString fileName = m_ServerBlock.CdiExeName->GetNameExt();
    const AnsiString folder = m_ServerBlock.CdiExeName->GetDir();
    const char* szParameter = m_ServerBlock.Cdi16bDllName.c_str();
    TRACE_TAIL_AT(site,
                  " - ShellExecute(Operation='open', FileName='%s', Parameter='%s', Directory='%s', "
                  "ShowCmd='SW_SHOWNORMAL'",
                  fileName.c_str(), szParameter, folder.c_str());
    const std::int32_t nResult =
        HandleToLong(ShellExecuteA(nullptr, "open", fileName.c_str(), szParameter, folder.c_str(), SW_SHOWNORMAL));
    m_ServerBlock.nShellExecuteResult = nResult;
    if (nResult <= 32)
        throw Exception(Format("%s \"%s\" ShellExecute()=0x%08X '%s'", LanguageText(ltUnableToStart).c_str(),
                               path.c_str(), nResult, TextShellExecuteResult(nResult).c_str()));
    TRACE_TAIL_AT(site, " - ShellExecute()=0x%08X", nResult);
}

void TFormCdiServer::SetClientWindow(HWND hWnd)
{
    m_ServerBlock.hWndClient = hWnd;
    ShowHandle(Panel_hWndClient, hWnd);
}

void TFormCdiServer::ForgetClient()
{
    m_ServerBlock.hWndClient = nullptr;
    m_ServerBlock.nShellExecuteResult = 0;
    m_ServerBlock.fClientStarted = false;
    DismissCourier();
}

void TFormCdiServer::ButtonClientStopClick()
{
    SendMessageLog(WM_USER_SV_STOP, 0);
    ForgetClient();
}

void TFormCdiServer::ButtonClientStartClick()
{
    ForgetClient();
    StartClient();
}
