#pragma once

#include "platform/classlib/Controls.h"

/// Asks for patience while the client creates a device. The caller sets the caption and calls `Show`.
class TDlgBusy : public TForm {
public:
    TDlgBusy();

private:
    TAnimate Animate1;
    TLabel Label1;
};
