// What a person sees of the server window and can do with it.

#include "emulator/UnitCdiServer.h"
#include "standin/host/Controls.h"
#include "tests/emulator/ServerWindowFixture.h"
#include "tests/support/Windows.h"

using namespace standin;
using namespace testing;

namespace {

using ServerWindow = TServerWindowFixture;

std::vector<AnsiString> TextsOf(HWND hWnd)
{
    std::vector<AnsiString> texts;
    for (HWND hChild : Controls(hWnd, nullptr))
        texts.push_back(WindowText(hChild));
    return texts;
}

TEST_F(ServerWindow, TracesEveryMessageAndSavesTheList)
{
    Set("MemoOn", "1");
    Set("MemoSave", "1");
    m_Block.fLog = true;
    Launch();

    Call(TClientScript().InsideCall().AnswerAcks(0x1F).Send(6000).Tell(CL_RETURN, 1));

    EXPECT_THAT(SavedTraceList(),
                ElementsAre("SucheClient: '" + m_Exe + "'", "SucheClientGlobal: '" + m_Exe + "'",
                            MatchesRegex("Windows: polled=\\d+ answered=1 hWndCliend=H"),
                            "[SendMessage(hWnd=H, uMsg=0x004A, wParam=H, lParam=H)]",
                            "    =>Client WM_COPYDATA: FKT_CdiEditParameters",
                            "[SendMessage(hWnd=H, uMsg=0x004A, wParam=H, lParam=H)]",
                            "    <=Client WM_COPYDATA: FKT_SqlSetCommObjectFunction",
                            "#*#*#*# Got unknown WM_COPYDATA-Funtion from Client!",
                            "[SendMessage(hWnd=H, uMsg=0x2B11, wParam=H, lParam=0x00001770)]",
                            "    =>Client WM_USER_SV_ACK: FKT_SqlSetCommObjectFunction", "     lResult=0x0000001F",
                            "[SendMessage(hWnd=H, uMsg=0x2EF9, wParam=H, lParam=0x00000001)]",
                            "    <=Client WM_USER_CL_RETURN: ", "     lResult=0x00000001"));
    EXPECT_THAT(m_Log.Lines(),
                ElementsAre("0 TFormCdiServer::FormCreate# - FKT_CdiEditParameters", "0 TRxWmCopyData::TRxWmCopyData#",
                            "0 TFormCdiServer::SucheClient#", "0 TFormCdiServer::SucheClientGlobal#",
                            HasSubstr("answered=1"), "0 TFormCdiServer::Funktionsbearbeitung# - FKT_CdiEditParameters",
                            "0 TRxWmCopyData::Bearbeitung# - FKT_SqlSetCommObjectFunction", HasSubstr("Got unknown"),
                            HasSubstr("uMsg=0x2EF9"),
                            "0     <=Client WM_USER_CL_RETURN: ", "0 TRxWmCopyData::~TRxWmCopyData#"));
}

TEST_F(ServerWindow, ShowsItsStateAndObeysItsButtons)
{
    Set("WindowState", "0");
    Set("MemoSave", "1");
    const auto user = [&](HWND hWnd) {
        EXPECT_TRUE(PumpUntil([&] { return WindowText(hWnd) == "CdiServer: 1 / 076_demo / demo16b"; }));
        EXPECT_THAT(TextsOf(hWnd),
                    IsSupersetOf<AnsiString>({"FKT_CdiEditParameters", "0x00004711",
                                              Format("0x%08lX", HandleToULong(m_Block.hWndClient.load()))}));
        EXPECT_THAT(TextsOf(hWnd), Contains(MatchesRegex("00:00:\\d\\d")));
        EXPECT_THAT(TextsOf(hWnd), Contains(AnyOf("---", "\\", "|", "/")));
        SendMessageA(hWnd, WM_COMMAND, IDCANCEL, 0); // Esc

        EXPECT_FALSE(PressButton(hWnd, "OFF"));
        EXPECT_TRUE(PressButton(hWnd, "ON") && PressButton(hWnd, "&Clear") && PressButton(hWnd, "OFF"));
        EXPECT_TRUE(PressButton(hWnd, "ON") && PressButton(hWnd, "Stop") && PressButton(hWnd, "OFF"));
        EXPECT_EQ(m_Block.hWndClient, nullptr);

        m_Client.Play(TClientScript().Return(1));
        EXPECT_TRUE(PressButton(hWnd, "Start"));
    };

    EXPECT_EQ(Call(TClientScript().InsideCall().Send(6000).AwaitSignal(), user), CDI_OK);

    EXPECT_EQ(m_Client.Exchange(), (TRows{"CALL 1201", "ACK 6000", "CALL 1201"}));
    EXPECT_THAT(SavedTraceList(),
                ElementsAre("--------  STOP  --------", "--------  START  --------", HasSubstr("uMsg=0x2B12"),
                            "    =>Client WM_USER_SV_STOP: ", "     lResult=0x00000000", "--------  STOP  --------"));
}

TEST_F(ServerWindow, OpensInTheConfiguredState)
{
    const std::pair<const char*, UINT> STATES[] = {
        {nullptr, SW_SHOWMINIMIZED}, {"0", SW_SHOWNORMAL}, {"2", SW_SHOWMAXIMIZED}, {"3", SW_SHOWMINIMIZED}};
    for (const auto& [szValue, nShown] : STATES) {
        Set("WindowState", szValue);
        TFormCdiServer form(m_Block);
        form.Show();
        WINDOWPLACEMENT placement = {};
        placement.length = sizeof placement;
        GetWindowPlacement(form.Handle(), &placement);
        EXPECT_EQ(placement.showCmd, nShown);
    }
}

TEST_F(ServerWindow, GivesAllGrowthToTheTraceListAndDoesNotShrink)
{
    Set("WindowState", "0");
    TFormCdiServer form(m_Block);
    form.Show();
    const HWND hMemo = Controls(form.Handle(), "Edit").at(0);
    const HWND hClear = FindWindowExA(form.Handle(), nullptr, "Button", "&Clear");
    const TBounds memo = BoundsOf(hMemo), clear = BoundsOf(hClear), whole = BoundsOf(form.Handle());

    MoveWindow(form.Handle(), 0, 0, whole.Width + 200, whole.Height + 100, TRUE);
    EXPECT_EQ(BoundsOf(hMemo), (TBounds{memo.Left, memo.Top, memo.Width + 200, memo.Height + 100}));
    EXPECT_EQ(BoundsOf(hClear), (TBounds{clear.Left + 200, clear.Top, clear.Width, clear.Height}));

    MoveWindow(form.Handle(), 0, 0, 300, 200, TRUE);
    EXPECT_EQ(BoundsOf(form.Handle()), (TBounds{0, 0, 668, 529}));
}

} // namespace
