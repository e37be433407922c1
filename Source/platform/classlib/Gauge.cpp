#include "platform/classlib/Gauge.h"

#include <algorithm>

namespace {

constexpr int FULL = 100;

} // namespace

TCGauge::TCGauge(TForm& form, const TBounds& bounds, const TFont& font)
    : TControl(form, "Static", SS_OWNERDRAW | WS_BORDER, bounds, "0%")
{
    SetFont(font);
}

void TCGauge::SetProgress(int nProgress)
{
    nProgress = std::clamp(nProgress, 0, FULL);
    if (nProgress == m_nProgress)
        return;
    m_nProgress = nProgress;
    SetCaption(Format("%d%%", nProgress));
    Invalidate();
}

bool TCGauge::Notify(TMessage& message)
{
    if (message.Msg != WM_DRAWITEM)
        return false;
    const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam);
    Paint(item.hDC, item.rcItem);
    message.Result = TRUE;
    return true;
}

// The bar is the inverted part of the field, so the text stays legible on both sides of its end.
void TCGauge::Paint(HDC hDC, RECT area) const
{
    const HGDIOBJ hOldFont = SelectObject(hDC, Font());
    SetTextColor(hDC, clBlack);
    FillRect(hDC, &area, UseBackground(hDC, clWhite));
    DrawTextA(hDC, Caption().c_str(), -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(hDC, hOldFont);
    area.right = MulDiv(area.right, m_nProgress, FULL);
    InvertRect(hDC, &area);
}
