// The progress dialog as the worker thread of a download uses it.

#include "emulator/CdiEmulator.h"
#include "handlers/ProgressDialog.h"

HWND TCdiEmulator::DownloadDlgOpen()
{
    return OpenDownloadDialog(m_ServerBlock);
}

void TCdiEmulator::DownloadDlgSetPosition(int nPosition)
{
    DownloadDialog(m_ServerBlock).SetPosition(nPosition);
}

void TCdiEmulator::DownloadDlgSetCaption(const AnsiString& text)
{
    DownloadDialog(m_ServerBlock).SetCaption(text);
}

void TCdiEmulator::DownloadDlgSetButtonText(const AnsiString& text)
{
    DownloadDialog(m_ServerBlock).SetButtonText(text);
}

void TCdiEmulator::DownloadDlgSetText(const AnsiString& text)
{
    DownloadDialog(m_ServerBlock).SetText(text);
}

void TCdiEmulator::DownloadDlgSetText1(const AnsiString& text)
{
    DownloadDialog(m_ServerBlock).SetText1(text);
}

void TCdiEmulator::DownloadDlgSetText2(const AnsiString& text)
{
    DownloadDialog(m_ServerBlock).SetText2(text);
}

void TCdiEmulator::DownloadDlgDestroy()
{
    m_ServerBlock.FormCoMeter.reset();
}
