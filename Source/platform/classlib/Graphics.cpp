#include "platform/classlib/Graphics.h"

#include "platform/classlib/Instance.h"

TFontHandle MakeFont(const TFont& font)
{
    return TFontHandle(CreateFontA(font.Height, 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                   ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                   DEFAULT_PITCH, font.Name));
}

TIconHandle LoadPicture(const char* szName, int nWidth, int nHeight)
{
    if (!szName)
        return nullptr;
    return TIconHandle(static_cast<HICON>(LoadImageA(HInstance(), szName, IMAGE_ICON, nWidth, nHeight, 0)));
}

HBRUSH UseBackground(HDC hDC, COLORREF color)
{
    SetBkColor(hDC, color);
    SetDCBrushColor(hDC, color);
    return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}
