#pragma once

#include "platform/classlib/Controls.h"

/// A horizontal bar from 0 to 100, black on white, whose caption is the percentage.
class TCGauge : public TControl {
public:
    TCGauge(TForm& form, const TBounds& bounds, const TFont& font);

    /// A value outside the range shows as the nearest end.
    void SetProgress(int nProgress);

private:
    bool Notify(TMessage& message) override;
    void Paint(HDC hDC, RECT area) const;

    int m_nProgress = 0;
};
