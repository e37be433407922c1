#include "tests/handlers/RequestTest.h"

namespace {

using EtsInfo = RequestTest;

std::vector<std::uint32_t> VersionOf(const TWireBytes& info)
{
    std::vector<std::uint32_t> version;
    for (std::size_t nOffset = 0x310; nOffset < info.size(); nOffset += 4)
        version.push_back(LongAt(info, nOffset));
    return version;
}

TEST_F(EtsInfo, TellsTheFoldersTheWindowsAndTheDefaultVersion)
{
    tagServerBlock& block = link.ServerBlock();
    block.WorkDir = AnsiString(300, 'w');
    block.LibraryDir = AnsiString(260, 'l');
    block.Cdi16bDllName = AnsiString(256, 'c');
    block.hWndSupport = reinterpret_cast<HWND>(0x10203);
    block.hWndParent = reinterpret_cast<HWND>(0x40506);

    EXPECT_THAT(Send(1000), ElementsAre("ack 1000", "reply 1000: 836 bytes"));
    const TWireBytes& info = link.LastReply();
    EXPECT_EQ(LongAt(info, 0), 1299);
    EXPECT_EQ(TextAt(info, 0x004), AnsiString(259, 'w'));
    EXPECT_EQ(TextAt(info, 0x108), AnsiString(259, 'l'));
    EXPECT_EQ(TextAt(info, 0x20C), AnsiString(255, 'c'));
    EXPECT_EQ(WordAt(info, 0x30C), 0x0203);
    EXPECT_EQ(WordAt(info, 0x30E), 0x0506);
    EXPECT_THAT(VersionOf(info),
                ElementsAre(0xFEEF04BD, 0x10000, 0x10002, 0x65, 0x10002, 0x65, 0x3F, 0, 0x10001, 1, 0, 0, 0));

    block.WorkDir = "C:";
    Send(1000);
    EXPECT_EQ(std::ranges::count(link.LastReply(), 'w'), 0);
}

TEST_F(EtsInfo, TakesTheVersionFromTheIniFileAtEachRequest)
{
    Send(1000);
    link.Installation.Set("ETS2 Simulation", "dwEtsVersion", "1300");
    int nValue = 0x10;
    for (const char* szKey : {"dwSignature", "dwStrucVersion", "dwFileVersionMS", "dwFileVersionLS",
                              "dwProductVersionMS", "dwProductVersionLS", "dwFileFlagsMask", "dwFileFlags", "dwFileOS",
                              "dwFileType", "dwFileSubtype", "dwFileDateMS", "dwFileDateLS"})
        link.Installation.Set("ETS2 Simulation", szKey, Format("0x%X", nValue++).c_str());

    EXPECT_THAT(Trace(1000), ElementsAre("0 TGetEtsInfo::Execute#"));
    EXPECT_EQ(LongAt(link.LastReply(), 0), 1300);
    EXPECT_THAT(VersionOf(link.LastReply()), ElementsAre(16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28));
}

} // namespace
