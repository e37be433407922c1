#include "foundation/DetailBox.h"

#include "standin/host/BoxWatcher.h"
#include "standin/host/Controls.h"
#include "tests/support/Windows.h"

#include <gmock/gmock.h>

#include <map>

using namespace standin;
using namespace testing;

namespace {

/// The captions of the visible push buttons from left to right. None may overlap another or leave the box.
std::vector<AnsiString> ButtonRow(HWND hWnd)
{
    std::map<int, HWND> byLeft;
    for (const HWND hButton : Controls(hWnd, "Button")) {
        if (IsWindowVisible(hButton) && WindowText(hButton).starts_with('&'))
            byLeft[BoundsOf(hButton).Left] = hButton;
    }
    std::vector<AnsiString> captions;
    int nFree = 8;
    for (const auto& [nLeft, hButton] : byLeft) {
        EXPECT_GE(nLeft, nFree);
        nFree = nLeft + 75 + 8;
        captions.push_back(WindowText(hButton));
    }
    EXPECT_EQ(nFree, ClientSizeOf(hWnd).cx);
    return captions;
}

TBounds MessageGroup(HWND hWnd)
{
    return BoundsOf(FindWindowExA(hWnd, nullptr, "Button", "Message"));
}

TEST(DetailBox, FlagsChooseIconAndButtonsAndEachButtonYieldsItsId)
{
    const struct {
        UINT uFlags;
        const char* szIcon;
        std::vector<AnsiString> captions;
        std::vector<int> ids;
    } cases[] = {
        {0x10, "IMAGESTOP", {"&Ok"}, {1}},
        {0x31, "IMAGEAUSRUFEZEICHEN", {"&Abbrechen", "&Ok"}, {2, 1}},
        {0x02, "", {"&Abbrechen", "&Ignorieren", "&Wiederholen"}, {3, 5, 4}},
        {0x43, "IMAGEINFO", {"&Abbrechen", "&Nein", "&Ja"}, {2, 7, 6}},
        {0x24, "IMAGEFRAGE", {"&Nein", "&Ja"}, {7, 6}},
        {0x1105, "", {"&Abbrechen", "&Wiederholen"}, {2, 4}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.uFlags);
        std::vector<AnsiString> row = test.captions;
        row.insert(row.begin(), "&Detail>>");
        for (size_t n = 0; n < test.ids.size(); ++n) {
            const TBoxWatcher watcher([&](const TBox&, HWND hWnd) {
                EXPECT_EQ(ButtonRow(hWnd), row);
                EXPECT_EQ(PictureOf(Controls(hWnd, "Static")[0]), test.szIcon);
                EXPECT_EQ(MessageGroup(hWnd).Left, *test.szIcon ? 50 : 8);
                EXPECT_TRUE(PressButton(hWnd, test.captions[n]));
            });
            EXPECT_EQ(ShowDetailBox("m", "c", "d", test.uFlags), test.ids[n]);
        }
    }
}

TEST(DetailBox, UnfoldsToShowAllOfTheDetailsAndFoldsBack)
{
    TBoxWatcher watcher([](const TBox&, HWND hWnd) {
        const SIZE folded = ClientSizeOf(hWnd);
        const TBounds details = BoundsOf(Controls(hWnd, "Static")[2]);
        EXPECT_EQ(folded.cx, std::max(192, details.Width + 40));
        EXPECT_EQ(folded.cy, BoundsOf(Controls(hWnd, "Static")[1]).Height + 32 + 56);

        EXPECT_TRUE(PressButton(hWnd, "&Detail>>"));
        EXPECT_EQ(ClientSizeOf(hWnd).cy, folded.cy + details.Height + 32 + 8);
        EXPECT_EQ(ClientSizeOf(hWnd).cy, details.Top + details.Height + 16);

        EXPECT_TRUE(PressButton(hWnd, "&Detail<<"));
        EXPECT_EQ(ClientSizeOf(hWnd).cy, folded.cy);
    });
    EXPECT_EQ(ShowDetailBox("one\ntwo", "c", "d", MB_ICONSTOP), IDCANCEL);
    EXPECT_EQ(ShowDetailBox("m", "c", AnsiString(60, 'W') + "\n2\n3", MB_ICONSTOP), IDCANCEL);

    watcher.SetHook([](const TBox&, HWND hWnd) {
        const int nMessageWidth = BoundsOf(Controls(hWnd, "Static")[1]).Width;
        EXPECT_GT(nMessageWidth, 300);
        EXPECT_EQ(ClientSizeOf(hWnd).cx, nMessageWidth + 42 + 40);
    });
    ShowDetailBox(AnsiString(60, 'W'), "c", "d", MB_ICONSTOP);
}

// Nothing here relies on the focus, which any other program on the display may take.
TEST(DetailBox, IsWorkedByTheKeyboard)
{
    for (const auto& [nKey, nResult] : {std::pair{VK_RETURN, IDYES}, {VK_ESCAPE, IDCANCEL}, {'N', IDNO}}) {
        const TBoxWatcher watcher([nKey = nKey](const TBox&, HWND hWnd) {
            HWND hStop = nullptr;
            for (const char* szCaption : {"&Ja", "&Detail>>", "&Nein", "&Ja"}) {
                hStop = GetNextDlgTabItem(hWnd, hStop, FALSE);
                EXPECT_EQ(WindowText(hStop), szCaption);
            }
            PostMessageA(hStop, WM_KEYDOWN, nKey, 0);
            EXPECT_TRUE(PumpUntil([hWnd] { return !IsWindow(hWnd); }));
        });
        EXPECT_EQ(ShowDetailBox("m", "c", "d", MB_YESNO), nResult) << nKey;
    }
}

TEST(DetailBox, ReportsUnsupportedFlagsAndThenShowsAPlainBox)
{
    const TBoxWatcher watcher([](const TBox& box, HWND hWnd) {
        if (box.Caption != "c")
            return;
        EXPECT_THAT(ButtonRow(hWnd), ElementsAre("&Detail>>", "&Ok"));
        EXPECT_EQ(PictureOf(Controls(hWnd, "Static")[0]), "");
        EXPECT_EQ(MessageGroup(hWnd).Left, 50);
    });
    ShowDetailBox("m", "c", "d", 0x56);

    const auto report = [](const AnsiString& kind) {
        return FieldsAre(
            "Error: DetailBox",
            AllOf(StartsWith("\nDiese MB_XXX-" + kind +
                             "-Flags werden nicht unterst\xFCtzt!\n\nFUNC: TFormDetailBox::SetFlags\nFILE: "),
                  HasSubstr("Source/foundation/DetailBox.cpp\nLINE: ")),
            "");
    };
    EXPECT_THAT(watcher.Boxes(), ElementsAre(report("Icon"), report("Button"), FieldsAre("c", "m", "d")));
}

TEST(DetailBox, ErrorBoxNamesItsCaller)
{
    const TBoxWatcher watcher;
    const TSite site("TClass::Method");
    ShowErrorBox("Gerät & Co", site);
    ShowErrorBox("late", "Error = Timeout", site);

    const AnsiString details = Format("Function: TClass::Method\nFile: %s\nLine: %d", site.File(), site.Line());
    EXPECT_THAT(watcher.Boxes(), ElementsAre(FieldsAre("Error", "Ger\xE4t & Co", details),
                                             FieldsAre("Error", "late", "Error = Timeout\n" + details)));
}

} // namespace
