// The emulator's construction and teardown.

#include "emulator/CdiEmulator.h"

#include "dataservice/CdiFunction.h"
#include "foundation/Exceptions.h"
#include "foundation/SprTavoZed3.h"
#include "protocol/Wmuser.h"

namespace {

HWND GetTopLevelWindow(HWND hWnd)
{
    while (const HWND hWndParent = GetParent(hWnd))
        hWnd = hWndParent;
    return hWnd;
}

std::unique_ptr<TProfileData> SwitchesOf(const TProfileInfo& profile)
{
    auto pSwitches = std::make_unique<TProfileData>(&profile);
    pSwitches->ReadSwitch16B();
    return pSwitches;
}

} // namespace

TCdiEmulator::TCdiEmulator(CDazuLogging* pLog, HWND hWndParent, const CComPtr<IDevice>& spDevice,
                           TThread* pDownloadThread)
{
    tagServerBlock& block = m_ServerBlock;
    block.pLog = pLog;
    block.hWndParent = hWndParent;
    block.hWndEtsMain = GetTopLevelWindow(hWndParent);
    block.spDevice = spDevice;
    block.DownloadThread = pDownloadThread;
    try {
        ReadSettings();
        block.CdiFunction = std::make_unique<TCdiFunction>(pLog, block.fLog, spDevice);
        TRACE_ENTRY();
        BestimmeUmgebung();
        block.DataInfo = SwitchesOf(*block.ProfileInfo);
        block.DataCdiB = SwitchesOf(*block.ProfileCdiB);
        block.uFindMessage = RegisterWindowMessageA((FIND_MESSAGE_PREFIX + block.Cdi16bDllName).c_str());
        block.lDeviceId = block.CdiFunction->GetCOMId(spDevice.Get());
        FindHostWindow();
    } catch (...) {
        ClearRessourcen();
        throw;
    }
}

TCdiEmulator::~TCdiEmulator()
{
    TRACE_ENTRY_QUIETLY();
    ClearRessourcen();
}

void TCdiEmulator::ReadSettings()
{
    m_ServerBlock.ProfileInfo = std::make_unique<TProfileInfo>();
    m_ServerBlock.fLog = ReadLogSwitch(*m_ServerBlock.ProfileInfo);
    m_ServerBlock.fClientLostMessage = m_ServerBlock.ProfileInfo->ReadBool("tavoZed3", "fClientLostMessage", false);
}

void TCdiEmulator::FindHostWindow()
{
    const TProfileInfo& profile = *m_ServerBlock.ProfileInfo;
    m_ServerBlock.Zed3Window = std::make_unique<TShowZed3Window>(profile.ReadString("ZED3", "sClassName", ""),
                                                                 profile.ReadString("ZED3", "sCaption", ""));
    if (m_ServerBlock.Zed3Window->Find() != 1)
        throw ECdiEmulator(LanguageText(ltSeveralHosts));
}

/// All that the server block owns goes with the block; only the client needs a last word.
void TCdiEmulator::ClearRessourcen()
{
    TRACE_ENTRY_QUIETLY();
    if (const HWND hWndClient = m_ServerBlock.hWndClient)
        PostMessageA(hWndClient, WM_USER_CL_STOP, 0, 0);
}
