#include "handlers/CoMeter.h"

#include "handlers/UnitCoMeter.h"
#include "standin/host/Controls.h"
#include "tests/emulator/EmulatorFixture.h"
#include "tests/support/TestLink.h"
#include "tests/support/Windows.h"

#include <gmock/gmock.h>

using namespace standin;
using namespace testing;

namespace {

/// The static controls of the dialog.
enum TElement { GAUGE, IMAGE, TEXT, TEXT1, TEXT2 };

HWND Element(HWND hDialog, TElement eElement)
{
    return Controls(hDialog, "Static").at(eElement);
}

/// The title, the three texts and the gauge's percentage.
std::vector<AnsiString> Texts(HWND hDialog)
{
    return {WindowText(hDialog), WindowText(Element(hDialog, TEXT)), WindowText(Element(hDialog, TEXT1)),
            WindowText(Element(hDialog, TEXT2)), WindowText(Element(hDialog, GAUGE))};
}

LRESULT SendRegistered(HWND hDialog, const char* szName, WPARAM wParam = 0)
{
    return SendMessageA(hDialog, RegisterWindowMessageA(szName), wParam, 0);
}

TExchange Answered(int nCode)
{
    return {Format("ack %d", nCode), Format("reply %d: 01 00 00 00", nCode)};
}

TEST(ProgressDialog, StartsHiddenWithItsDefaultsAndAnimatesOnlyWhileOpen)
{
    TFormCoMeter dialog;
    const auto frame = [&] { return PictureOf(Element(dialog.Handle(), IMAGE)); };
    EXPECT_FALSE(dialog.Visible());
    EXPECT_THAT(Texts(dialog.Handle()),
                ElementsAre("Applikationsprog. programmieren...",
                            "00.00.000\nMORV Davoduveru GmbH\nZED3-Device\nBeispiel f\xFCr ein ETS-Device", "", "",
                            "0%"));
    EXPECT_EQ(frame(), "FRAME1");

    dialog.DlgOpen();
    for (const char* szNext : {"FRAME2", "FRAME0", "FRAME1"})
        EXPECT_TRUE(PumpUntil([&] { return frame() == szNext; })) << szNext;
    SendMessageA(dialog.Handle(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(dialog.Visible());

    dialog.DlgClose();
    const AnsiString last = frame();
    PumpFor(400);
    EXPECT_EQ(frame(), last);
}

TEST(ProgressDialog, AnswersItsRegisteredMessages)
{
    TFormCoMeter dialog;
    const HWND hDialog = dialog.DlgOpen();
    const HWND hGauge = Element(hDialog, GAUGE);

    for (const auto& [nPosition, szShown] : {std::pair{150, "100%"}, {-1, "0%"}, {37, "37%"}}) {
        EXPECT_EQ(SendRegistered(hDialog, "WM_METERSETPOSITION", nPosition), 1);
        EXPECT_EQ(WindowText(hGauge), szShown);
    }
    for (const auto& [nCommand, fVisible] : {std::pair{1, false}, {5, true}, {1, true}, {0, false}}) {
        EXPECT_EQ(SendRegistered(hDialog, "WM_SHOWMETER", nCommand), 1);
        EXPECT_EQ(IsWindowVisible(hGauge) != FALSE, fVisible) << nCommand;
    }

    EXPECT_FALSE(PressButton(hDialog, "Abbrechen"));
    EXPECT_EQ(SendRegistered(hDialog, "WM_GETABORTFLAG"), 0);
    ShowWindow(Controls(hDialog, "Button").at(0), SW_SHOW);
    EXPECT_TRUE(PressButton(hDialog, "Abbrechen"));
    EXPECT_EQ(SendRegistered(hDialog, "WM_GETABORTFLAG"), 1);
}

struct CoMeter : Test {
    CoMeter() { block.fLog = true; }

    HWND Dialog() const { return block.FormCoMeter->Handle(); }

    TTestLink link;
    tagServerBlock& block = link.ServerBlock();
};

TEST_F(CoMeter, RequestsOpenLabelAndCloseTheDialog)
{
    const struct {
        int nCode;
        void (TCoMeter::*Serve)(const COPYDATASTRUCT&);
        AnsiString text;
        std::vector<AnsiString> lines;
    } requests[] = {
        {4200, &TCoMeter::DlgOpen, "", {"0 TCoMeter::DlgOpen#"}},
        {4202, &TCoMeter::SetPosition, "", {"0 TCoMeter::SetPosition#", "0 50"}},
        {4203, &TCoMeter::SetCaption, "Download %s", {"0 TCoMeter::SetCaption#", "0 'Download %s'"}},
        {4204, &TCoMeter::SetText, "a\nb", {"0 TCoMeter::SetText#", "0 'a\nb'"}},
        {4205, &TCoMeter::SetText1, "one", {"0 TCoMeter::SetText1#", "0 'one'"}},
        {4206, &TCoMeter::SetText2, "two", {"0 TCoMeter::SetText2#", "0 'two'"}},
        {4201, &TCoMeter::DlgClose, "", {"0 TCoMeter::DlgClose#"}},
    };
    TCoMeter handler(link);
    for (const auto& request : requests) {
        (handler.*request.Serve)(TTestRequest(request.nCode, RequestBlock({7, 0x12340032}, {request.text, "other"})));
        EXPECT_EQ(link.TakeExchange(), Answered(request.nCode));
        EXPECT_EQ(link.TakeLines(), request.lines);
        EXPECT_EQ(block.FormCoMeter->Visible(), request.nCode != 4201);
    }
    EXPECT_THAT(Texts(Dialog()), ElementsAre("Download %s", "a\nb", "one", "two", "50%"));
    EXPECT_THAT(std::tie(block.MeterCaption, block.MeterText, block.MeterText1, block.MeterText2, block.wMeterPosition),
                FieldsAre("Download %s", "a\nb", "one", "two", 50));
    EXPECT_EQ(block.hWndSupport, nullptr);
}

TEST_F(CoMeter, PositionIsUnsignedAndAShortBlockChangesNothing)
{
    TCoMeter handler(link);
    handler.SetPosition(TTestRequest(4202, RequestBlock({0, 0xFFFF})).CutTo(6));
    EXPECT_EQ(link.TakeExchange(), Answered(4202));
    EXPECT_THAT(link.TakeLines(), Contains("0 -1"));

    handler.SetPosition(TTestRequest(4202, RequestBlock({0, 10})).CutTo(5));
    EXPECT_EQ(link.TakeExchange(), Answered(4202));
    EXPECT_EQ(block.wMeterPosition, 0xFFFF);
    EXPECT_EQ(WindowText(Element(Dialog(), GAUGE)), "100%");
}

TEST_F(CoMeter, RefusedAcknowledgeDropsTheRequestAndRefusedReplyStopsTheClient)
{
    block.fLog = false;
    TCoMeter handler(link);
    link.ReplyAnswer = 0;
    handler.SetText1(TTestRequest(4205, RequestBlock({}, {"kept"})));
    EXPECT_THAT(link.TakeExchange(), ElementsAre("ack 4205", "reply 4205: 01 00 00 00", CL_STOP_99, SV_STOP_99,
                                                 "memo TCoMeter::SetText1#: WM_COPYDATA failed!",
                                                 "box TCoMeter::SetText1#: WM_COPYDATA failed!"));
    EXPECT_THAT(link.TakeLines(), Each(StartsWith("2 TCoMeter::SetText1# -ERROR- ")));

    link.AckAnswer = 2;
    handler.SetText1(TTestRequest(4205, RequestBlock({}, {"dropped"})));
    EXPECT_THAT(link.TakeExchange(), ElementsAre("ack 4205", "memo TCoMeter::SetText1#: WM_USER_SV_ACK failed!",
                                                 "box TCoMeter::SetText1#: WM_USER_SV_ACK failed!"));
    EXPECT_EQ(block.MeterText1, "kept");
    EXPECT_EQ(WindowText(Element(Dialog(), TEXT1)), "kept");
}

TEST_F(CoMeter, TakesOverTheDialogOfADownloadAndEndsIt)
{
    const HWND hDialog = ProgressDialog(block).DlgOpen();
    TCoMeter(link).DlgClose(TTestRequest(4201));
    EXPECT_FALSE(IsWindow(hDialog));
    EXPECT_EQ(block.FormCoMeter, nullptr);
}

LRESULT CALLBACK RefuseCreation(int nCode, WPARAM, LPARAM)
{
    return nCode == HCBT_CREATEWND;
}

/// While it lives, the system refuses this thread every new window.
auto RefuseWindows()
{
    return std::shared_ptr<HHOOK__>(SetWindowsHookExA(WH_CBT, RefuseCreation, nullptr, GetCurrentThreadId()),
                                    UnhookWindowsHookEx);
}

TEST_F(CoMeter, IsNotMadeWithoutItsDialog)
{
    const auto refusal = RefuseWindows();
    EXPECT_THAT([&] { TCoMeter handler(link); },
                ThrowsMessage<Exception>(StrEq("TCoMeter::TCoMeter: out of Memory for 'FormCoMeter'")));
}

using ProgressServices = TEmulatorFixture;

TEST_F(ProgressServices, OpenAMissingDialogButNotAHiddenOne)
{
    SwitchLogOn();
    auto emulator = Emulator();
    tagServerBlock& block = *emulator.GetServerBlock();
    emulator.DownloadDlgSetCaption("Programming");
    const HWND hDialog = block.hWndSupport;
    EXPECT_TRUE(IsWindowVisible(hDialog));

    ProgressDialog(block).DlgClose();
    emulator.DownloadDlgSetPosition(7);
    emulator.DownloadDlgSetText("device");
    emulator.DownloadDlgSetText1("one");
    emulator.DownloadDlgSetText2("two");
    EXPECT_FALSE(IsWindowVisible(hDialog));
    EXPECT_THAT(Texts(hDialog), ElementsAre("Programming", "device", "one", "two", "7%"));
    EXPECT_THAT(std::tie(block.MeterText1, block.wMeterPosition), FieldsAre("", 0));
    EXPECT_THAT(log.Lines(), Contains(StartsWith("0 TCdiEmulator::DownloadDlgOpen#")).Times(1));
}

TEST_F(ProgressServices, ThrowWhenThereIsNoWindow)
{
    auto emulator = Emulator();
    const auto open = [&] { emulator.DownloadDlgOpen(); };
    {
        const auto refusal = RefuseWindows();
        EXPECT_THAT(open,
                    ThrowsMessage<Exception>(StrEq("TCdiEmulator::DownloadDlgOpen: out of Memory for 'FormCoMeter'")));
    }
    DestroyWindow(emulator.DownloadDlgOpen());
    EXPECT_THAT(open, ThrowsMessage<Exception>(EndsWith("'m_ServerBlock.FormCoMeter->DlgOpen()' faild!")));
    EXPECT_EQ(emulator.GetServerBlock()->hWndSupport, nullptr);
}

} // namespace
