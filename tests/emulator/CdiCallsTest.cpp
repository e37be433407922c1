/*
 * Checks the CDI calls as a host makes them: which block each one sends the client under its
 * function number, what result comes back, and which conditions end a call before the client hears
 * of it. Each test builds its emulator through the fixture, and the client records what reaches
 * it. The records and the log add up over a test, so a step that compares exact contents has to
 * clear them first.
 */
#include "tests/emulator/EmulatorFixture.h"

#include <future>

using namespace testing;
using namespace standin;

namespace {

class CdiCalls : public TEmulatorFixture {
protected:
    CdiCalls()
    {
        // The eight bytes of both ids differ, so that a block shows byte order and origin at once:
        // 0x04030201 travels as 1, 2, 3, 4 and the neighbour's id as 5, 6, 7, 8.
        host.device.SetId(0x04030201);
        host.neighbour.SetId(0x08070605);
    }

    void ExpectCall(TCdiReturn eResult, std::uint32_t nCode, const TWireBytes& block)
    {
        EXPECT_EQ(eResult, CDI_OK) << nCode;
        // ElementsAre with a single element also demands that the code was sent exactly once.
        // Forgetting the records afterwards lets a test check the same code again, as the one for
        // 1100 does.
        EXPECT_THAT(client.Blocks(nCode), ElementsAre(block)) << nCode;
        client.Forget();
    }
};

bool IsOnScreen(const char* szCaption)
{
    // A missing window gives a null handle, which IsWindowVisible answers with false, so absent
    // and hidden count alike.
    return IsWindowVisible(FindWindowA(nullptr, szCaption));
}

} // namespace

TEST_F(CdiCalls, ThoseThatNameOnlyTheDeviceCarryItsId)
{
    ExpectCall(Emulator().DeleteDevice(), 1101, {1, 2, 3, 4});
    ExpectCall(Emulator().ImportDevice(ToWide(installation.Root())), 1103, {0, 0, 1, 2, 3, 4});
    ExpectCall(Emulator().DoReconstruct(), 1700, {0, 0, 1, 2, 3, 4});
}

TEST_F(CdiCalls, ThoseWithArgumentsCarryThemPacked)
{
    ExpectCall(Emulator().CopyDevice(host.neighbour.Unknown()), 1605, {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0});
    // Arguments follow the id with their lowest byte first: 0x0B0A becomes 10, 11 and 0x0F0E0D0C
    // becomes 12, 13, 14, 15.
    ExpectCall(Emulator().LinkObjToSubGroup(0x0B0A, 0x0F0E0D0C), 1300, {0, 0, 1, 2, 3, 4, 10, 11, 12, 13, 14, 15});
    // The object number takes two bytes (7, 0) and the group four, so -1 becomes four times 255.
    ExpectCall(Emulator().UnlinkObjFromSubGroup(7, -1), 1301, {0, 0, 1, 2, 3, 4, 7, 0, 255, 255, 255, 255});
    ExpectCall(Emulator().DoDownload2(0x1105, 0x0B0A, {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32}, 2), 1501,
               {0, 0, 1, 2, 3, 4, 0x05, 0x11, 10, 11, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 2, 0});
}

TEST_F(CdiCalls, CreatingADeviceSendsItsDescriptionBehindTheBusyDialog)
{
    host.device.description = L"Küche";
    client.Play(TClientScript().AwaitSignal().Return(1));
    // CreateDevice blocks this thread until the client is signalled, so a second thread has to
    // look for the dialog meanwhile. It signals even when the look fails; otherwise the call would
    // be left waiting.
    auto wasBusy = std::async(std::launch::async, [&] {
        const bool fBusy = client.Await("CALL 1100") && IsOnScreen("Insert device");
        client.Signal();
        return fBusy;
    });

    // The 6 counts the five characters and the closing zero. The ü is the single byte 0xFC, not
    // the two bytes of UTF-8.
    ExpectCall(Emulator().CreateDevice(), 1100,
               {1, 2, 3, 4, 0, 0, 0, 0, 6, 0, 0, 0, 255, 255, 255, 255, 'K', 0xFC, 'c', 'h', 'e', 0});
    EXPECT_TRUE(wasBusy.get());
    EXPECT_FALSE(IsOnScreen("Insert device"));

    // An empty description still sends its closing zero, with a length of 1.
    host.device.description.clear();
    client.Play({});
    ExpectCall(Emulator().CreateDevice(), 1100, {1, 2, 3, 4, 0, 0, 0, 0, 1, 0, 0, 0, 255, 255, 255, 255, 0});
}

TEST_F(CdiCalls, ACancelledEditStillShowsTheHostAndStopsTheClient)
{
    client.Play(TClientScript().Return(0));
    {
        // The block is read while the emulator lives; the checks after this scope also cover what
        // its destruction leaves behind.
        auto emulator = Emulator();
        EXPECT_EQ(emulator.EditParameters(mainWindow.Handle()), CDI_CANCEL);
        EXPECT_EQ(emulator.GetServerBlock()->hWndParent, mainWindow.Handle());
        EXPECT_FALSE(IsWindow(emulator.GetServerBlock()->hWndServer));
    }
    EXPECT_THAT(client.Blocks(1201), ElementsAre(TWireBytes{1, 2, 3, 4}));
    EXPECT_TRUE(IsWindowVisible(mainWindow.Handle()));
    EXPECT_TRUE(client.Await("posted CL_STOP 0 from 0"));
}

TEST_F(CdiCalls, WhatTheHostCannotTellCancelsTheCallInSilence)
{
    host.calls.Fail("get_Description", E_FAIL);
    host.neighbour.Offer(__uuidof(IDomBaseObject), false);

    EXPECT_EQ(Emulator().CreateDevice(), CDI_CANCEL);
    EXPECT_EQ(Emulator().CopyDevice(host.neighbour.Unknown()), CDI_CANCEL);

    EXPECT_FALSE(IsOnScreen("Insert device"));
    EXPECT_THAT(client.Entries(), IsEmpty());
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(CdiCalls, EachIsSwitchedOffByItsOwnKeyInEitherFile)
{
    // Null and empty arguments will do here, because a call that is switched off ends before it
    // uses them.
    const std::pair<AnsiString, std::function<TCdiReturn(TCdiEmulator&)>> functions[] = {
        {"EditParameters", [](auto& cdi) { return cdi.EditParameters(nullptr); }},
        {"CreateDevice", &TCdiEmulator::CreateDevice},
        {"CopyDevice", [](auto& cdi) { return cdi.CopyDevice(nullptr); }},
        {"DeleteDevice", &TCdiEmulator::DeleteDevice},
        {"ExportDevice", [](auto& cdi) { return cdi.ExportDevice(nullptr, L""); }},
        {"ImportDevice", [](auto& cdi) { return cdi.ImportDevice(L""); }},
        {"LinkObjToSubGroup", [](auto& cdi) { return cdi.LinkObjToSubGroup(0, 0); }},
        {"UnlinkObjFromSubGroup", [](auto& cdi) { return cdi.UnlinkObjFromSubGroup(0, 0); }},
        {"DoDownload2", [](auto& cdi) { return cdi.DoDownload2(0, 0, {}, 0); }},
        {"DoReconstruct", &TCdiEmulator::DoReconstruct},
        {"CloseDll", &TCdiEmulator::CloseDll},
    };
    SwitchLogOn();
    for (const auto& [name, function] : functions) {
        // The names are captured by initialisers because C++17 does not let a lambda capture a
        // structured binding directly.
        const auto expectOff = [&, &name = name, &function = function](const AnsiString& set) {
            auto emulator = Emulator();
            // Clearing after the construction leaves just the lines of the call itself for the
            // exact comparison.
            log.Clear();
            EXPECT_EQ(function(emulator), CDI_OK);
            EXPECT_THAT(log.Lines(), ElementsAre("0 TCdiEmulator::" + name + "#",
                                                 "0    AUSGESCHALTET(" + set + "): fCdi" + name + " = false"));
        };
        const AnsiString key = "Cdi" + name;
        // The two files are tried in turn: first the emulator's own set lacks a value for the key,
        // then it allows the call and the client's set forbids it. The log names the set that
        // decided.
        installation.Set("Switches", key.c_str(), nullptr);
        expectOff("tavoZed3");
        installation.Set("Switches", key.c_str(), "1");
        installation.SetForClient("Switches", key.c_str(), "0");
        expectOff("Cdi16B");
        installation.SetForClient("Switches", key.c_str(), "1");
    }
    EXPECT_THAT(client.Entries(), IsEmpty());
    EXPECT_FALSE(IsWindowVisible(mainWindow.Handle()));
}

TEST_F(CdiCalls, TheOpenStepCannotSwitchACallOff)
{
    SwitchLogOn();
    installation.Set("Switches", "CdiOpenDll", "0");
    ExpectCall(Emulator().DeleteDevice(), 1101, {1, 2, 3, 4});
    EXPECT_THAT(log.Lines(), Contains("0    AUSGESCHALTET(tavoZed3): fCdiOpenDll = false"));
}

TEST_F(CdiCalls, AProgressServiceOpensTheDialogThatItNeeds)
{
    auto emulator = Emulator();
    emulator.DownloadDlgSetCaption("Programming");

    // No one has opened the dialog before; setting the caption must have created it. The later
    // open has to return this same window and not a second one.
    const HWND hWndDialog = emulator.GetServerBlock()->hWndSupport;
    EXPECT_EQ(FindWindowA(nullptr, "Programming"), hWndDialog);
    EXPECT_TRUE(IsWindowVisible(hWndDialog));
    EXPECT_EQ(emulator.DownloadDlgOpen(), hWndDialog);

    emulator.DownloadDlgDestroy();
    EXPECT_FALSE(IsWindow(hWndDialog));
}
