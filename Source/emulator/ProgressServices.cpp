// The progress dialog as the worker thread of a download uses it.

#include "emulator/CdiEmulator.h"
#include "handlers/CoMeter.h"
#include "handlers/UnitCoMeter.h"

HWND TCdiEmulator::DownloadDlgOpen()
{
    TRACE_ENTRY();
    m_ServerBlock.hWndSupport = ProgressDialog(m_ServerBlock).DlgOpen();
    if (!m_ServerBlock.hWndSupport)
        throw Exception("TCdiEmulator::DownloadDlgOpen: 'm_ServerBlock.FormCoMeter->DlgOpen()' faild!");
    return m_ServerBlock.hWndSupport;
}

/// A dialog that the client has hidden stays hidden.
TFormCoMeter& TCdiEmulator::DownloadDialog()
{
    if (!m_ServerBlock.FormCoMeter)
        DownloadDlgOpen();
    return ProgressDialog(m_ServerBlock);
}

void TCdiEmulator::DownloadDlgSetPosition(int nPosition)
{
    DownloadDialog().SetPosition(nPosition);
}

void TCdiEmulator::DownloadDlgSetCaption(const AnsiString& text)
{
    DownloadDialog().SetCaption(text);
}

void TCdiEmulator::DownloadDlgSetButtonText(const AnsiString& text)
{
    DownloadDialog().SetButtonText(text);
}

void TCdiEmulator::DownloadDlgSetText(const AnsiString& text)
{
    DownloadDialog().SetText(text);
}

void TCdiEmulator::DownloadDlgSetText1(const AnsiString& text)
{
    DownloadDialog().SetText1(text);
}

void TCdiEmulator::DownloadDlgSetText2(const AnsiString& text)
{
    DownloadDialog().SetText2(text);
}

void TCdiEmulator::DownloadDlgDestroy()
{
    m_ServerBlock.FormCoMeter.reset();
}
