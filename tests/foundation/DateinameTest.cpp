#include "foundation/Dateiname.h"

#include <gmock/gmock.h>

TEST(DateiName, TakesAPathApart)
{
    const struct {
        AnsiString path, dir, name, nameExt, asIni;
    } cases[] = {
        {R"(C:\Programme\App\Client.exe)", R"(C:\Programme\App)", "Client", "Client.exe",
         R"(C:\Programme\App\Client.ini)"},
        {R"(C:\Client.exe)", R"(C:\)", "Client", "Client.exe", R"(C:\Client.ini)"},
        {R"(C:\a\.\.\b\c.dll)", R"(C:\a\b)", "c", "c.dll", R"(C:\a\b\c.ini)"},
        {R"(\\server\share\x.dll)", R"(\\server\share\)", "x", "x.dll", R"(\\server\share\x.ini)"},
        {"Client", "", "Client", "Client", "Client.ini"},
        {R"(D:\v1.0/archive.tar.gz)", R"(D:\v1.0/)", "archive.tar", "archive.tar.gz", R"(D:\v1.0/archive.tar.ini)"},
        {R"(D:\data\)", R"(D:\data)", "", "", R"(D:\data\.ini)"},
        {R"(D:\data\..)", R"(D:\data\..)", "", "", R"(D:\data\..\.ini)"},
        {R"(C:\)" + AnsiString(300, 'n') + ".exe", R"(C:\)", AnsiString(255, 'n'), AnsiString(255, 'n'),
         R"(C:\)" + AnsiString(255, 'n') + ".ini"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const TDateiName file(c.path);
        EXPECT_EQ(file.GetDir(), c.dir);
        EXPECT_EQ(file.GetName(), c.name);
        EXPECT_EQ(file.GetNameExt(), c.nameExt);
        EXPECT_EQ(file.ChangeExt("ini"), c.asIni);
        EXPECT_EQ(file.ChangeExt(".ini"), c.asIni);
        EXPECT_EQ(file.ChangeExt("") + ".ini", c.asIni);
    }
    EXPECT_EQ(TDateiName("").GetNameExt(), "foundation_tests.exe");
}
