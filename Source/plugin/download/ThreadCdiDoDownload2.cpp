#include "plugin/download/ThreadCdiDoDownload2.h"

namespace {

constexpr std::uint16_t DOWNLOAD_FLAGS = 0;
constexpr std::uint16_t DOWNLOAD_MODE = 2;

} // namespace

TThreadCdiDoDownload2::TThreadCdiDoDownload2(CDazuLogging* pLog, bool fLog, HWND hWndParent,
                                             const CComPtr<IDevice>& spDevice)
    : m_Tracer(pLog, fLog)
{
    TRACE("Entry");
    m_pCdiEmulator = std::make_unique<TCdiEmulator>(pLog, hWndParent, spDevice, this);
    GetServerBlock().fDownload = true;
    TRACE("Exit");
    Start();
}

TThreadCdiDoDownload2::~TThreadCdiDoDownload2()
{
    Terminate();
    WaitFor();
    Tracer().TraceQuietly(TSite(), " - Entry");
    m_pCdiEmulator.reset();
    Tracer().TraceQuietly(TSite(), " - Exit");
}

void TThreadCdiDoDownload2::Execute()
{
    try {
        TRACE("Entry");
        OpenProgressDialog();
        m_nReturn = m_pCdiEmulator->DoDownload2(GetPhysAddress(), DOWNLOAD_FLAGS, {}, DOWNLOAD_MODE);
    } catch (...) {
        // The driver tells the host: a call that was never made counts as failed.
    }
    try {
        m_pCdiEmulator->DownloadDlgDestroy();
    } catch (...) {
        // Only memory can run out here, and the driver has to learn all the same that the download is over.
    }
    Tracer().TraceQuietly(TSite(), " - Exit");
    m_fFinished = true;
}

void TThreadCdiDoDownload2::OpenProgressDialog()
{
    TCdiEmulator& emulator = *m_pCdiEmulator;
    emulator.DownloadDlgOpen();
    emulator.DownloadDlgSetPosition(0);
    emulator.DownloadDlgSetCaption("Applicationprog. programming...");
    emulator.DownloadDlgSetButtonText("Abbrechen");
    emulator.DownloadDlgSetText(emulator.GetDeviceInfo());
    emulator.DownloadDlgSetText1("");
    emulator.DownloadDlgSetText2("");
}
