#pragma once

#include "platform/classlib/Gauge.h"
#include "platform/classlib/Timer.h"

/// The progress dialog. Besides these operations it answers three registered messages, which a client may send to
/// its window directly. Made hidden; closing it resets nothing.
class TFormCoMeter : public TForm {
public:
    TFormCoMeter();

    /// Null when the window has gone with its owner.
    HWND DlgOpen();
    void DlgClose();

    void SetPosition(int nPosition) { CGauge.SetProgress(nPosition); }
    void SetButtonText(const AnsiString& text) { ButtonAbbrechen.SetCaption(text); }
    void SetText(const AnsiString& text) { StaticText.SetCaption(text); }
    void SetText1(const AnsiString& text) { LabelText1.SetCaption(text); }
    void SetText2(const AnsiString& text) { LabelText2.SetCaption(text); }

private:
    void Dispatch(TMessage& message) override;
    void ShowMeter(WPARAM nCommand);
    void NextFrame();

    const UINT m_uMsgGetAbortFlag = RegisterWindowMessageA("WM_GETABORTFLAG");
    const UINT m_uMsgShowMeter = RegisterWindowMessageA("WM_SHOWMETER");
    const UINT m_uMsgMeterSetPosition = RegisterWindowMessageA("WM_METERSETPOSITION");
    bool m_bAbort = false;
    std::size_t m_nFrame = 0;

    TButton ButtonAbbrechen{*this, {207, 3, 89, 25}, "Abbrechen", [this] { m_bAbort = true; }};
    TCGauge CGauge{*this, {8, 0, 385, 25}, {.Height = 20, .Bold = true}};
    TImage Image{*this, {24, 24, 49, 66}};
    TLabel StaticText{*this, {88, 24, 305, 65}, "", taLeftWrapped};
    TLabel LabelText1{*this, {1, 104, 393, 13}, "", taCenter};
    TLabel LabelText2{*this, {0, 136, 393, 13}, "", taCenter};
    TTimer TimerAnimation{*this, 250, [this] { NextFrame(); }};
};
