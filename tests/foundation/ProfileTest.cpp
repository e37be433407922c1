#include "foundation/ProfileData.h"
#include "platform/classlib/Exception.h"
#include "standin/host/BoxWatcher.h"
#include "standin/host/Installation.h"

#include <gmock/gmock.h>

TEST(Profile, ScansValuesAndFallsBackToTheDefault)
{
    const struct {
        const char* szValue;
        int nInteger;
        unsigned nHex;
        bool fBoolFromFalse, fBoolFromTrue;
    } cases[] = {
        {nullptr, -7, 7, false, true},
        {"", -7, 7, false, true},
        {"yes", -7, 7, false, true},
        {"0", 0, 7, false, false},
        {"2", 2, 7, true, true},
        {"-1", -1, 7, true, true},
        {"  42abc", 42, 7, true, true},
        {"0x1f", 0, 31, false, false},
        {"0X1F", 0, 7, false, false},
        {"1F", 1, 7, true, true},
        {"0xFFFFFFFF", 0, 0xFFFFFFFF, false, false},
    };
    const standin::TInstallation installation;
    const TProfileInfo profile;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.szValue ? c.szValue : "missing");
        installation.Set("S", "K", c.szValue);
        EXPECT_EQ(profile.ReadInteger("S", "K", -7), c.nInteger);
        EXPECT_EQ(profile.ReadHex("S", "K", 7), c.nHex);
        EXPECT_EQ(profile.ReadBool("S", "K", false), c.fBoolFromFalse);
        EXPECT_EQ(profile.ReadBool("S", "K", true), c.fBoolFromTrue);
    }

    installation.Set("S", "K", AnsiString(300, 'x').c_str());
    EXPECT_EQ(profile.ReadString("S", "K", "default"), AnsiString(255, 'x'));
    installation.Set("S", "K", "");
    EXPECT_EQ(profile.ReadString("S", "K", "default"), "");
    EXPECT_EQ(profile.ReadString("S", "Missing", "default"), "default");
}

TEST(Profile, WritesToTheFileAtOnce)
{
    const standin::TInstallation installation;
    const TProfileInfo profile;
    profile.WriteInteger("S", "Number", -12);
    installation.Set("S", "Present", "5");
    EXPECT_TRUE(profile.ReadWriteBool("S", "Present", false));
    EXPECT_FALSE(profile.ReadWriteBool("S", "Missing", false));
    EXPECT_EQ(standin::ReadWholeFile(installation.ModuleIni()), "[S]\r\nNumber=-12\r\nPresent=1\r\nMissing=0\r\n");
}

TEST(Profile, ShowsAndThrowsAMissingFile)
{
    const standin::TInstallation installation;
    standin::TBoxWatcher watcher;
    const auto reports = [](const AnsiString& path) {
        return testing::ThrowsMessage<Exception>(testing::StrEq("Ini-File not found:\n " + path));
    };
    EXPECT_THAT([&] { TProfileInfo{installation.Root()}; }, reports(installation.Root())) << "a directory";

    TRegistry::DeleteKey(HKEY_LOCAL_MACHINE, "Software");
    EXPECT_THAT([] { TProfileInfo{}; }, reports(R"(CommonFilesDir_NOT_FOUND\MORV Dodadu\EIB\dazU\tavoZed3.ini)"));

    const auto boxes = watcher.Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].Message, "Ini-File not found:\n " + installation.Root());
    EXPECT_THAT(boxes[0].Details, testing::StartsWith("Function: TProfileInfo::TProfileInfo\nFile: "));
}

TEST(Switches, AreOffUnlessTheFileTurnsThemOn)
{
    const standin::TInstallation installation;
    installation.Set("Switches", "CdiOpenDll", "1");
    installation.Set("Switches", "CdiDoDownload2", "2");
    installation.Set("Switches", "CdiDoPrint", "yes");
    const TProfileInfo profile;
    TProfileData switches(&profile);
    switches.ReadSwitch16B();
    EXPECT_TRUE(switches.fCdiOpenDll);
    EXPECT_TRUE(switches.fCdiDoDownload2);
    EXPECT_FALSE(switches.fCdiDoDownload);
    EXPECT_FALSE(switches.fCdiDoPrint);

    standin::TBoxWatcher watcher;
    TProfileData(nullptr).ReadSwitch16B();
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(watcher.Boxes()[0].Message, "'m_pProfile'Undefinierte Variable");
}
