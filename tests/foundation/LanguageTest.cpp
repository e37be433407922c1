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

TEST(LanguageTexts, AreEachSetWordForWord)
{
    // Misspellings and trailing blanks included: they are the texts that users of the module know.
    const struct {
        int n;
        const char* szGerman;
        const char* szEnglish;
    } texts[] = {
        {1, "&Detail", "&Detail"},
        {2, "Unbekannter Fehler", "Unexpected Error"},
        {3, "Nicht implemementiert.", "Not implemented"},
        {4, "Undefinierte Variable", "undefined variable"},
        {5, "Es wurden mehrere aktive ETS gefunden.Die Ets darf nur einmal gestartet sein.",
         "There are more than one actvive ETS."},
        {6, "Datei nicht gefunden", "File not found"},
        {7, "Client-Anwendung ist nicht gestartet: ", "Client not started: "},
        {8, "Handle von Client-Anwendung unbekannt: ", "Client-hWnd unknown: "},
        {9, ": Funktion wird von der ZED3 nicht untgerstützt!", ": Function will be not supported by ZED3!"},
        {10, "Fehler beim Starten", "Unable to start"},
        {11, "Plugin-Anwendung antwortet nicht!", "Client did not answer!"},
        {12, "Verbindungsaufbau zum Gerät fehlgeschlagen.", "Connection establishment to Device failed."},
        {13, "Kein Buszugriff, Gerät nicht gefunden, etc.", "No bus access, device not found, etc"},
        {14, "Dieses Gerät benötigt eine Zusatzsoftware.\nBitte überprüfen Sie ob diese installiert ist.",
         "This product can only be handled with additional software. Please check if the software is installed."},
        {15, "Fehler", "Fehler"},
        {16, "Neue Hauptgruppe", "New Main Group"},
        {17, "Neue Mittelgruppe", "New Middle Group"},
        {18, "Neue Untergruppe", "New Group Address"},
        {19, "Das Gerät wird eingefügt und konfiguriert.\n\nDieser Vorgang kann einige Zeit in Anspruch nehmen.",
         "The device will be inserted and configured.\n\nThis process might take some time. Please wait."},
        {20, "Gerät einfügen", "Insert device"},
        {21, "Es konnte keine Verbindung zu dem Gerät aufgebaut werden.\nBitte überprüfen Sie den Buszugriff.",
         "Connection could not be established.\nPlease check the bus connection."},
    };
    static_assert(std::size(texts) == ltCheckBusConnection);

    const auto expectSet = [&](bool fGerman, const char* szWhen) {
        for (const auto& text : texts)
            EXPECT_EQ(LanguageText(static_cast<TLanguageText>(text.n)), fGerman ? text.szGerman : text.szEnglish)
                << "text " << text.n << " " << szWhen;
    };
    expectSet(true, "as loaded with the module");
    LoadLanguageTexts(1033);
    expectSet(false, "for 1033");
    LoadLanguageTexts(1031);
    expectSet(true, "for 1031");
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
