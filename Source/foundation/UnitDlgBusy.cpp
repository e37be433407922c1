#include "foundation/UnitDlgBusy.h"

#include "foundation/SprTavoZed3.h"

#include <array>

namespace {

/// Our own pictures, since the system's file-copy animation is blank or missing on some systems.
constexpr std::array FRAMES = {"Busy0", "Busy1", "Busy2"};

} // namespace

TDlgBusy::TDlgBusy()
    : TForm({.Caption = "DlgBusy", .ClientSize = {367, 176}, .Font = {.Height = -13}, .Hourglass = true}),
      Label1(*this, {17, 106}, LanguageText(ltInsertingDevice))
{
    Label1.SizeToText();
    NextFrame();
    TimerAnimation.SetEnabled(true);
}

void TDlgBusy::NextFrame()
{
    Animate1.SetPicture(FRAMES[m_nFrame++ % FRAMES.size()]);
}
