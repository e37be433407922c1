/*
 * Checks what an emulator finds out while it is constructed: the way from the host's device
 * through settings and registry to the client's library files and program, and also the language,
 * the address levels and the host's main window. The rig starts as a working installation, and
 * each test bends parts of it before it builds an emulator. Refusals leave the constructor as
 * exceptions, so those constructions are wrapped in lambdas. The last test asks a finished
 * emulator about its device.
 */
#include "foundation/Exceptions.h"
#include "foundation/SprTavoZed3.h"
#include "tests/emulator/EmulatorFixture.h"

#include <filesystem>

using namespace testing;

namespace {

// The entry under which the settings map the device's program to a library; the tests change it to
// make the device unknown.
constexpr char PROGRAM_KEY[] = "Man:76/App:4711/Ver:1";
constexpr char WORK_DIR_KEY[] = R"(Software\Morv Davoduveru GmbH\ZED3QZExt)";

class EmulatorEnvironment : public TEmulatorFixture {
protected:
    /// The construction fails with this message, which the user and the log get once.
    void ExpectRefusal(const AnsiString& message)
    {
        EXPECT_THAT([&] { Emulator(); }, ThrowsMessage<Exception>(StrEq(message)));
        EXPECT_THAT(boxes.Messages(), ElementsAre(message));
        EXPECT_THAT(log.Lines(), ElementsAre("2 TCdiEmulator::BestimmeUmgebung# -ERROR- " + message));
        // Boxes and log are emptied so that one test can check several refusals in a row, each
        // with exactly one message.
        boxes.Clear();
        log.Clear();
    }

    UINT LevelsForClient() const
    {
        const AnsiString ini = installation.WorkDir() + "\\Ets20.ini";
        // The 0 for a missing entry differs from both values expected below, so a file that was
        // not written cannot pass.
        return GetPrivateProfileIntA("Common", "GroupAddressLevels", 0, ini.c_str());
    }
};

} // namespace

TEST_F(EmulatorEnvironment, LeadsFromTheDeviceToItsClient)
{
    installation.SetForClient("ServerBlock", "TimeOutSucheClient", nullptr);
    installation.Set("tavoZed3", "fClientLostMessage", "1");
    // The added \. means the same directory but makes a different text, so the block shows whether
    // the path was really taken from the registry.
    TRegistry::Create(HKEY_LOCAL_MACHINE, WORK_DIR_KEY).WriteString("tavoZed3WorkDir", installation.WorkDir() + "\\.");
    // The emulator gets a child window as its parent and has to find the main window above it by
    // itself.
    const HWND hWndChild =
        CreateWindowA("STATIC", "", WS_CHILD, 0, 0, 1, 1, mainWindow.Handle(), nullptr, nullptr, nullptr);

    auto emulator = Emulator(hWndChild);

    const tagServerBlock& block = *emulator.GetServerBlock();
    EXPECT_EQ(block.WorkDir, installation.WorkDir() + "\\.");
    EXPECT_EQ(block.LibraryDir, installation.WorkDir() + "\\76\\library\\");
    EXPECT_EQ(block.Cdi16aDllName, "076_demo");
    EXPECT_EQ(block.Cdi16bDllName, "client");
    EXPECT_EQ(block.CdiExeName->GetFullName(), installation.ClientExe());
    // Windows gives the same number for the same registered name, so equality proves that the name
    // was formed from the client's library name.
    EXPECT_EQ(block.uFindMessage, RegisterWindowMessageA("WM_USER_FIND_client"));
    EXPECT_EQ(block.lDeviceId, host.device.Id());
    EXPECT_EQ(block.hWndEtsMain, mainWindow.Handle());
    EXPECT_TRUE(block.fClientLostMessage);
    // The entry was given no value above, so this is the built-in default.
    EXPECT_EQ(block.TimeOutSucheClient, 1000);
    EXPECT_EQ(block.TimeOutStartClient, 20000);
    EXPECT_EQ(installation.Get("Timeout", "TimeOutStartClient"), "20000");
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(EmulatorEnvironment, FollowsTheHostsLanguageAndAddressLevels)
{
    services.spLocalise->lcid = 1031;
    services.spFormatter->nLevels = 2;
    // The object is gone at once, but the chosen language and the written levels outlast it and
    // can be checked afterwards.
    Emulator();
    EXPECT_EQ(LanguageText(ltInsertDevice), "Gerät einfügen");
    EXPECT_EQ(LevelsForClient(), 2u);

    // Neither failure refuses the construction: each is logged, and English and three levels take
    // over. Since German and two levels were in force before, old values would be noticed.
    services.spLocalise->hrLcid = E_FAIL;
    services.spFormatter->hrFormat = E_INVALIDARG;
    Emulator();
    EXPECT_EQ(LanguageText(ltInsertDevice), "Insert device");
    EXPECT_EQ(LevelsForClient(), 3u);
    EXPECT_THAT(log.Lines(),
                ElementsAre("2 TCdiEmulator::GetLocaliseId# -ERROR- spLocalise->GetDefaultLCID, hr = E_FAIL",
                            "2 TCdiEmulator::GetGroupAddressLevel# -ERROR- spFormatter->Format, hr = E_INVALIDARG"));
}

TEST_F(EmulatorEnvironment, TellsTheUserThatAnUnlistedDeviceNeedsItsSoftware)
{
    const AnsiString device = "1.01.005:  Dimmaktor DA 100";
    const AnsiString reason = "Error reading Cdi16aDllName / create ManufacturerId\n" + device;
    // No entry, a name without a number and a number of two digits are all refused; the name that
    // works in this installation is 076_demo.
    for (const char* szLibrary : {static_cast<const char*>(nullptr), "demo", "76_demo"}) {
        installation.Set("App2Modul", PROGRAM_KEY, szLibrary);
        boxes.Clear();
        log.Clear();

        EXPECT_THAT([&] { Emulator(); }, ThrowsMessage<ExceptionUserMessage>(StrEq(reason)));

        // An assertion, because the next check reads the first box and must not run without one.
        ASSERT_THAT(boxes.Messages(),
                    ElementsAre(AllOf(StartsWith("This product can only"), EndsWith("\n\n" + device))));
        EXPECT_THAT(boxes.Boxes()[0].Details, StartsWith(reason + "\nFunction: TCdiEmulator::BestimmeUmgebung\n"));
        const AnsiString line = "2 TCdiEmulator::BestimmeUmgebung# -ERROR- " + reason;
        EXPECT_THAT(log.Lines(), ElementsAre(line, line));
    }
}

TEST_F(EmulatorEnvironment, NamesTheFirstPartOfTheClientThatIsMissing)
{
    const AnsiString& work = installation.WorkDir();
    const AnsiString& cdiIni = installation.CdiLibraryIni();
    const AnsiString& clientIni = installation.ClientLibraryIni();

    // The damage piles up. Each step breaks something that is looked at earlier than the part
    // broken before, so the message changes although the later parts stay broken.
    installation.SetForClient("ServerBlock", "ClientExe", ".\\bin");
    ExpectRefusal("File not found: " + work + "\\bin");
    installation.SetForClient("ServerBlock", "ClientExe", "");
    ExpectRefusal("no entry \"[ServerBlock] ClientExe\" in file \"" + clientIni + "\"!");
    DeleteFileA(clientIni.c_str());
    ExpectRefusal("File not found: " + clientIni);
    standin::WriteWholeFile(cdiIni, "[Client]");
    ExpectRefusal("no entry \"[Client] ClientDll\" in file \"" + cdiIni + "\"!");
    DeleteFileA(cdiIni.c_str());
    ExpectRefusal("File not found: " + cdiIni);
}

TEST_F(EmulatorEnvironment, TakesNoClientFromTheCurrentDirectory)
{
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, WORK_DIR_KEY);
    // With the registry key gone, the search path begins with the relative "Error". A complete
    // copy under that name in the current directory must not be picked up, although
    // Error\76\library\076_demo.ini now exists there.
    std::filesystem::copy(ToWide(installation.WorkDir()), ToWide(installation.Root() + "\\Error"),
                          std::filesystem::copy_options::recursive);
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(ToWide(installation.Root()));

    ExpectRefusal("File not found: Error\\76\\library\\076_demo.ini");

    // The current directory belongs to the whole process, so it is put back for the tests that
    // follow. The checks before this line do not abort the test, so it is reached even when they
    // fail.
    std::filesystem::current_path(before);
}

TEST_F(EmulatorEnvironment, LooksForLibraryZeroWhenTheHostHidesTheProgram)
{
    const struct {
        const char* szCall;
        HRESULT hr;
        AnsiString text;
    } faults[] = {
        {"get_ApplicationProgram", S_FALSE, "spDevice->get_ApplicationProgram()"},
        {"get_Manufacturer", S_OK, "spApplication->get_Manufacturer()"},
        {"get_ID", E_FAIL, "spManufacturer->get_ID()"},
        {"get_DeviceType", E_FAIL, "spApplication->get_DeviceType()"},
        {"get_Version", E_FAIL, "spApplication->get_Version()"},
    };
    SwitchLogOn();
    for (const auto& [szCall, hr, text] : faults) {
        host.calls.Heal();
        host.calls.Fail(szCall, hr);
        // Each fault leads to number 0 in place of the manufacturer and the library, for which
        // this installation has no file.
        EXPECT_THAT([&] { Emulator(); }, ThrowsMessage<Exception>(EndsWith("\\0\\library\\0.ini"))) << szCall;
        EXPECT_THAT(log.Lines(), Contains("2 TCdiEmulator::GetCdiDllName# -ERROR- " + text));
    }
}

TEST_F(EmulatorEnvironment, NeedsExactlyOneHostWindow)
{
    const auto isRefused = ThrowsMessage<ECdiEmulator>(StrEq("There are more than one actvive ETS."));
    {
        const standin::TMainWindow second;
        EXPECT_THAT([&] { Emulator(); }, isRefused);
    }
    // Now no window bears the expected caption. Zero windows are refused with the same text as
    // two.
    installation.Set("ZED3", "sCaption", "Another host");
    EXPECT_THAT([&] { Emulator(); }, isRefused);
    EXPECT_THAT(boxes.Messages(), IsEmpty());
}

TEST_F(EmulatorEnvironment, DescribesTheDeviceAsFarAsTheHostDoes)
{
    const auto emulator = Emulator();
    EXPECT_EQ(emulator.GetPhysAddress(), 0x1105);
    EXPECT_EQ(emulator.GetDeviceInfo(), "1.01.005\nDimmaktor\nDA 100\nDimmen 1fach");

    // The upper four bits are the area, the next four the line and the low byte the device: 0xFEDC
    // gives 15, 14 and 220.
    host.device.physicalAddress.uiVal = 0xFEDC;
    host.calls.Fail("get_Text2", S_FALSE);
    // The interface is named as well, since parameter definitions have a get_Name too.
    host.calls.Fail("IApplicationProgram::get_Name", E_FAIL);
    EXPECT_EQ(emulator.GetDeviceInfo(), "15.14.220\nDimmaktor\n<?\?\?>\n<?\?\?>");

    host.calls.Fail("get_PhysicalAddress", S_FALSE);
    host.calls.Fail("get_Text1", E_FAIL);
    host.calls.Fail("get_ApplicationProgram", S_OK);
    // An unreadable address counts as 0 here but appears as question marks in the text, so the two
    // cases can be told apart there.
    EXPECT_EQ(emulator.GetPhysAddress(), 0);
    EXPECT_EQ(emulator.GetDeviceInfo(), "?.??.???\n<?\?\?>\n<?\?\?>\n<?\?\?>");
}
