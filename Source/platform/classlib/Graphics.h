#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

struct TBounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const TBounds&) const = default;
};

struct TFont {
    const char* Name = "MS Sans Serif";
    /// In pixels: of the characters when negative, of the whole cell when positive.
    int Height = -11;
    bool Bold = false;
};

inline constexpr COLORREF clBlack = RGB(0, 0, 0);
inline constexpr COLORREF clWhite = RGB(255, 255, 255);
inline constexpr COLORREF clRed = RGB(255, 0, 0);
inline constexpr COLORREF clYellow = RGB(255, 255, 0);
inline constexpr COLORREF clLime = RGB(0, 255, 0);

struct TGraphicsDeleter {
    void operator()(HFONT hFont) const { DeleteObject(hFont); }
    void operator()(HICON hIcon) const { DestroyIcon(hIcon); }
};

using TFontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, TGraphicsDeleter>;
using TIconHandle = std::unique_ptr<std::remove_pointer_t<HICON>, TGraphicsDeleter>;

TFontHandle MakeFont(const TFont& font);

/// An icon among the module's resources; none for a null name.
TIconHandle LoadPicture(const char* szName, int nWidth, int nHeight);

/// Makes `color` the background of the texts drawn with `hDC`, and yields a brush of it that nobody has to free.
HBRUSH UseBackground(HDC hDC, COLORREF color);
