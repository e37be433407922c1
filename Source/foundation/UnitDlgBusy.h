#pragma once

#include "platform/classlib/Controls.h"
#include "platform/classlib/Timer.h"

/// Asks for patience while the client creates a device. The caller sets the caption and calls `Show`.
class TDlgBusy : public TForm {
public:
    TDlgBusy();

private:
    void NextFrame();

    TImage Animate1{*this, {24, 9, 256, 60}};
    TLabel Label1;
    TTimer TimerAnimation{*this, 250, [this] { NextFrame(); }};
    std::size_t m_nFrame = 0;
};
