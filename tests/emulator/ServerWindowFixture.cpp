#include "tests/emulator/ServerWindowFixture.h"

#include "emulator/UnitCdiServer.h"
#include "foundation/SprTavoZed3.h"
#include "tests/support/Footprint.h"
#include "tests/support/Windows.h"

#include <regex>
#include <sstream>

TServerWindowFixture::TServerWindowFixture()
{
    LoadLanguageTexts(1033);
    m_Block.pLog = &m_Logging;
    m_Block.ProfileInfo = std::make_unique<TProfileInfo>();
    m_Block.Zed3Window = std::make_unique<TShowZed3Window>("", "");
    m_Block.CdiExeName = std::make_unique<TDateiName>(m_Exe);
    m_Block.Cdi16aDllName = "076_demo";
    m_Block.Cdi16bDllName = "demo16b";
    m_Block.uFindMessage = RegisterWindowMessageA("WM_USER_FIND_demo16b");
    m_Block.TimeOutStartClient = 60'000;
    m_Block.TimeOutSucheClient = 100;
    m_Block.eEtsFunktion = FKT_CdiEditParameters;
    m_Block.lDeviceId = m_Block.BLOCK_CDI_DEVICEID.lDeviceId = 0x4711;
}

int TServerWindowFixture::Call(const standin::TClientScript& script, const TUser& user)
{
    m_Client.Play(script);
    m_Client.Forget();
    m_Boxes.Clear();
    m_Log.Clear();
    m_Block.hWndClient = nullptr;
    m_Block.fClientStarted = false;

    const std::size_t nThreads = CountThreadsOfThisProcess();
    {
        TFormCdiServer form(m_Block);
        const std::jthread userThread = user ? std::jthread(user, form.Handle()) : std::jthread();
        form.ShowModal();
    }
    EXPECT_FALSE(IsWindow(m_Block.hWndServer));
    EXPECT_TRUE(PumpUntil([&] { return CountThreadsOfThisProcess() <= nThreads; }));
    return m_Block.nModalResult;
}

HWND TServerWindowFixture::Launch(const standin::TConduct& conduct)
{
    standin::TClientScript script;
    script.Conduct = conduct;
    m_Client.Play(script);
    return m_Client.Launch("demo16b");
}

TServerWindowFixture::TLines TServerWindowFixture::Errors() const
{
    TLines lines = m_Log.Lines();
    std::erase_if(lines, [](const AnsiString& line) { return !line.starts_with("2 "); });
    return lines;
}

TServerWindowFixture::TLines TServerWindowFixture::SavedTraceList() const
{
    const std::regex stamped(R"([ 12]\d:\d\d:\d\d\.\d\d: (.*)\r)");
    const std::regex handle("(hWnd|hWndCliend|wParam|0x004A, wParam=H, lParam)=0x[0-9A-F]{4,8}");
    std::istringstream file(
        standin::ReadWholeFile(TDateiName(m_Installation.ModuleIni()).GetDir() + "\\tavoZed3Trace.txt"));
    TLines lines;
    std::smatch parts;
    for (AnsiString line; std::getline(file, line);) {
        line = std::regex_match(line, parts, stamped) ? parts.str(1) : "unstamped " + line;
        lines.push_back(std::regex_replace(std::regex_replace(line, handle, "$1=H"), handle, "$1=H"));
    }
    return lines;
}
