// What the server window looks like.

#include "emulator/UnitCdiServer.h"

namespace {

constexpr TFormStyle STYLE = {
    .Caption = "FormCdiServer",
    .Border = bsSizeable,
    .Position = poScreenCenter,
    .ClientSize = {660, 502},
    .MinSize = {668, 529},
    .Icon = "FormCdiServer",
};

constexpr TFont NUMBER_FONT = {"Courier New", -12, true};

// The head of the window has three rows and three columns; a value stands to the right of its label.
enum TColumn { LEFT = 18, MIDDLE = 228, RIGHT = 438 };

constexpr TBounds Cell(TColumn eColumn, int nRow, int nIndent, int nWidth)
{
    return {eColumn + nIndent, 24 + 26 * nRow, nWidth, 22};
}

constexpr TBounds ValueAt(TColumn eColumn, int nRow)
{
    return Cell(eColumn, nRow, 98, 104);
}

constexpr TBounds LabelAt(TColumn eColumn, int nRow)
{
    return {eColumn, ValueAt(eColumn, nRow).Top + 4, 92, 14};
}

} // namespace

TFormCdiServer::TFormCdiServer(tagServerBlock& serverBlock)
    : TForm(STYLE),
      m_ServerBlock(serverBlock),
      // clang-format off
      GroupBoxInfo(*this, {8, 4, 644, 490}, "Info"),
      PanelCdiFunktion(*this, Cell(LEFT, 0, 0, 202)),
      PanelLaufzeit(*this, Cell(LEFT, 1, 0, 72)),
      PanelMessages(*this, Cell(LEFT, 1, 76, 72)),
      PanelAlive(*this, Cell(LEFT, 1, 152, 50), {.Bold = true}),
      Label_lDeviceId(*this, LabelAt(LEFT, 2), "lDeviceId:", taRightJustify),
      Label_hWndServer(*this, LabelAt(MIDDLE, 0), "hWndServer:", taRightJustify),
      Label_hWndClient(*this, LabelAt(MIDDLE, 1), "hWndClient:", taRightJustify),
      Label_hWndParent(*this, LabelAt(RIGHT, 0), "hWndParent:", taRightJustify),
      Label_hWndSupport(*this, LabelAt(RIGHT, 1), "hWndSupport:", taRightJustify),
      Label_hWndEtsMain(*this, LabelAt(RIGHT, 2), "hWndEtsMain:", taRightJustify),
      Panel_lDeviceId(*this, ValueAt(LEFT, 2), NUMBER_FONT),
      Panel_hWndServer(*this, ValueAt(MIDDLE, 0), NUMBER_FONT),
      Panel_hWndClient(*this, ValueAt(MIDDLE, 1), NUMBER_FONT),
      Panel_hWndParent(*this, ValueAt(RIGHT, 0), NUMBER_FONT),
      Panel_hWndSupport(*this, ValueAt(RIGHT, 1), NUMBER_FONT),
      Panel_hWndEtsMain(*this, ValueAt(RIGHT, 2), NUMBER_FONT),
      ButtonClientStop(*this, Cell(MIDDLE, 2, 98, 50), "Stop", [this] { ButtonClientStopClick(); }),
      ButtonClientStart(*this, Cell(MIDDLE, 2, 152, 50), "Start", [this] { ButtonClientStartClick(); }),
      GroupBoxMemo(*this, {18, 102, 622, 382}),
      MemoMsg(*this, {26, 117, 530, 359}),
      ButtonMemoClear(*this, {564, 117, 68, 24}, "&Clear", [this] { MemoMsg.Clear(); }),
      ButtonMemoOn(*this, {564, 157, 68, 24}, "ON", [this] { ButtonMemoOnClick(); }),
      ButtonMemoOff(*this, {564, 185, 68, 24}, "OFF", [this] { ButtonMemoOffClick(); }),
      TimerStartUp(*this, 100, [this] { TimerStartUpTimer(); }),
      TimerScanner(*this, serverBlock.TimeOutSucheClient, [this] { TimerScannerTimer(); }),
      TimerShellExecute(*this, serverBlock.TimeOutStartClient, [this] { TimerShellExecuteTimer(); }),
      TimerLaufzeit(*this, 1000, [this] { TimerLaufzeitTimer(); })
// clang-format on
{
    for (TControl* pControl : std::initializer_list<TControl*>{&GroupBoxInfo, &GroupBoxMemo, &MemoMsg})
        pControl->SetAnchors(akAllSides);
    for (TButton* pButton : {&ButtonMemoClear, &ButtonMemoOn, &ButtonMemoOff})
        pButton->SetAnchors(akTopRight);
    PanelAlive.SetColor(clWhite);

    m_ServerBlock.hWndServer = Handle();
    m_ServerBlock.nModalResult = 0;
    m_ServerBlock.Hawk.ePhase = ehpWait;
    FormCreate();
}

void TFormCdiServer::ShowHex(TPanel& panel, std::uint32_t nValue)
{
    panel.SetCaption(Format("0x%08X", nValue));
}
