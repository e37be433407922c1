#include "foundation/SprTavoZed3.h"
#include "foundation/UnitDlgBusy.h"
#include "standin/host/Controls.h"
#include "tests/support/Windows.h"

#include <gmock/gmock.h>

using namespace standin;

namespace {

TEST(LanguageTexts, AreGermanAtFirstAndForLanguage1031Only)
{
    EXPECT_EQ(LanguageText(ltInsertDevice), "Ger\xE4t einf\xFCgen");
    for (const int nLanguageId : {1033, 1031, 2055, 0}) {
        LoadLanguageTexts(nLanguageId);
        EXPECT_EQ(LanguageText(ltNewMainGroup), nLanguageId == 1031 ? "Neue Hauptgruppe" : "New Main Group");
        for (int n = ltDetail; n <= ltCheckBusConnection; ++n)
            EXPECT_NE(LanguageText(static_cast<TLanguageText>(n)), "") << n;
    }
}

TEST(BusyDialog, ShowsItsAnimationAndItsWholeTextInTheLanguageOfTheMoment)
{
    LoadLanguageTexts(1033);
    TDlgBusy dialog;
    dialog.Show();

    const HWND hImage = Controls(dialog.Handle(), "Static").at(0);
    for (const char* szFrame : {"BUSY0", "BUSY1", "BUSY2", "BUSY0"})
        EXPECT_TRUE(PumpUntil([&] { return PictureOf(hImage) == szFrame; })) << szFrame;

    const HWND hLabel = Controls(dialog.Handle(), "Static").at(1);
    EXPECT_TRUE(IsWindowVisible(hLabel));
    EXPECT_EQ(WindowText(hLabel),
              "The device will be inserted and configured.\n\nThis process might take some time. Please wait.");
    const TBounds label = BoundsOf(hLabel);
    EXPECT_GE(label.Height, 3 * 13);
    EXPECT_LE(label.Left + label.Width, dialog.ClientSize().cx);
}

} // namespace
