#include "handlers/UnitCoMeter.h"

#include <array>

namespace {

constexpr TFormStyle STYLE = {
    .Caption = "Applikationsprog. programmieren...",
    .Border = bsSingle,
    .Position = poScreenCenter,
    .ClientSize = {401, 165},
    .Font = {"Arial", -11, true},
    .Color = COLOR_WINDOW,
    .Icon = "FormCoMeter",
};

constexpr std::array FRAMES = {"Frame0", "Frame1", "Frame2"};

} // namespace

TFormCoMeter::TFormCoMeter() : TForm(STYLE)
{
    ButtonAbbrechen.SetVisible(false);
    CGauge.SetVisible(false);
    // Both reach into the gauge's last row of pixels.
    Image.KeepBehindEarlierControls();
    StaticText.KeepBehindEarlierControls();
    SetText("00.00.000\nMORV Davoduveru GmbH\nZED3-Device\nBeispiel für ein ETS-Device");
    NextFrame();
}

HWND TFormCoMeter::DlgOpen()
{
    if (!IsWindow(Handle()))
        return nullptr;
    Show();
    TimerAnimation.SetEnabled(true);
    return Handle();
}

void TFormCoMeter::DlgClose()
{
    Hide();
    TimerAnimation.SetEnabled(false);
}

void TFormCoMeter::Dispatch(TMessage& message)
{
    if (message.Msg == m_uMsgGetAbortFlag) {
        message.Result = m_bAbort;
    } else if (message.Msg == m_uMsgShowMeter) {
        ShowMeter(message.WParam);
        message.Result = 1;
    } else if (message.Msg == m_uMsgMeterSetPosition) {
        SetPosition(static_cast<int>(message.WParam));
        message.Result = 1;
    } else {
        TForm::Dispatch(message);
    }
}

void TFormCoMeter::ShowMeter(WPARAM nCommand)
{
    if (nCommand == SW_SHOW || nCommand == SW_HIDE)
        CGauge.SetVisible(nCommand == SW_SHOW);
}

void TFormCoMeter::NextFrame()
{
    m_nFrame = (m_nFrame + 1) % FRAMES.size();
    Image.SetPicture(FRAMES[m_nFrame]);
}
