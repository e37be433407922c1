#include "platform/classlib/Controls.h"

#include "platform/classlib/Instance.h"

#include <commctrl.h>

TControl::TControl(TForm& form, const char* szClass, DWORD dwStyle, const TBounds& bounds, const AnsiString& caption,
                   DWORD dwExStyle)
    : TComponent(form),
      TWindow(CreateWindowExA(dwExStyle, szClass, caption.c_str(), WS_CHILD | WS_VISIBLE | dwStyle, bounds.Left,
                              bounds.Top, bounds.Width, bounds.Height, form.Handle(), nullptr, HInstance(), nullptr))
{
    SetWindowLongPtrA(m_hWnd, GWLP_ID, Id());
    Perform(WM_SETFONT, reinterpret_cast<WPARAM>(form.Font()));
}

TBounds TControl::Bounds() const
{
    RECT area{};
    GetWindowRect(m_hWnd, &area);
    MapWindowPoints(nullptr, Form().Handle(), reinterpret_cast<POINT*>(&area), 2);
    return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

void TControl::SetBounds(const TBounds& bounds)
{
    MoveWindow(m_hWnd, bounds.Left, bounds.Top, bounds.Width, bounds.Height, TRUE);
}

void TControl::SetVisible(bool fVisible)
{
    ShowWindow(m_hWnd, fVisible ? SW_SHOWNA : SW_HIDE);
}

void TControl::SetEnabled(bool fEnabled)
{
    // A disabled control that keeps the focus swallows the keyboard.
    if (!fEnabled && GetFocus() == m_hWnd)
        SendMessageA(Form().Handle(), WM_NEXTDLGCTL, 0, FALSE);
    EnableWindow(m_hWnd, fEnabled);
}

void TControl::SetFont(const TFont& font)
{
    TFontHandle handle = MakeFont(font);
    Perform(WM_SETFONT, reinterpret_cast<WPARAM>(handle.get()), TRUE);
    m_Font = std::move(handle);
}

void TControl::KeepBehindEarlierControls()
{
    SetWindowLongA(m_hWnd, GWL_STYLE, GetWindowLongA(m_hWnd, GWL_STYLE) | WS_CLIPSIBLINGS);
}

LRESULT TControl::Perform(UINT uMsg, WPARAM wParam, LPARAM lParam) const
{
    return SendMessageA(m_hWnd, uMsg, wParam, lParam);
}

void TControl::Invalidate()
{
    InvalidateRect(m_hWnd, nullptr, TRUE);
}

void TControl::FormResized(SIZE growth)
{
    const auto [nLeft, nTop, nWidth, nHeight] = Bounds();
    if (m_eAnchors == akTopRight)
        SetBounds({nLeft + growth.cx, nTop, nWidth, nHeight});
    else if (m_eAnchors == akAllSides)
        SetBounds({nLeft, nTop, nWidth + growth.cx, nHeight + growth.cy});
}

TGroupBox::TGroupBox(TForm& form, const TBounds& bounds, const AnsiString& caption)
    : TControl(form, WC_BUTTONA, BS_GROUPBOX, bounds, caption)
{
}

TLabel::TLabel(TForm& form, const TBounds& bounds, const AnsiString& caption, TAlignment eAlignment)
    : TControl(form, WC_STATICA, SS_NOPREFIX | eAlignment, bounds, caption)
{
}

void TLabel::SizeToText()
{
    const AnsiString text = Caption();
    RECT extent{};
    const HDC hDC = GetDC(m_hWnd);
    const HGDIOBJ hOldFont = SelectObject(hDC, Font());
    // An empty label is still one line high.
    DrawTextA(hDC, text.empty() ? " " : text.c_str(), -1, &extent, DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
    SelectObject(hDC, hOldFont);
    ReleaseDC(m_hWnd, hDC);

    const TBounds old = Bounds();
    SetBounds({old.Left, old.Top, extent.right, extent.bottom});
}

TPanel::TPanel(TForm& form, const TBounds& bounds)
    : TControl(form, WC_STATICA, SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX | SS_SUNKEN, bounds)
{
}

TPanel::TPanel(TForm& form, const TBounds& bounds, const TFont& font) : TPanel(form, bounds)
{
    SetFont(font);
}

void TPanel::SetColor(COLORREF color)
{
    m_Color = color;
    Invalidate();
}

bool TPanel::Notify(TMessage& message)
{
    if (message.Msg != WM_CTLCOLORSTATIC)
        return false;
    message.Result = reinterpret_cast<LRESULT>(UseBackground(reinterpret_cast<HDC>(message.WParam), m_Color));
    return true;
}

TButton::TButton(TForm& form, const TBounds& bounds, const AnsiString& caption, std::function<void()> onClick)
    : TControl(form, WC_BUTTONA, WS_TABSTOP | BS_PUSHBUTTON, bounds, caption), m_OnClick(std::move(onClick))
{
}

void TButton::MakeDefault()
{
    SendMessageA(Form().Handle(), DM_SETDEFID, Id(), 0);
    Perform(BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

bool TButton::Notify(TMessage& message)
{
    if (message.Msg != WM_COMMAND || HIWORD(message.WParam) != BN_CLICKED)
        return false;
    if (m_nModalResult != 0)
        Form().Close(m_nModalResult);
    if (m_OnClick)
        m_OnClick();
    return true;
}

TMemo::TMemo(TForm& form, const TBounds& bounds)
    : TControl(form, WC_EDITA, WS_TABSTOP | WS_HSCROLL | WS_VSCROLL | ES_MULTILINE, bounds, {}, WS_EX_CLIENTEDGE)
{
    Perform(EM_SETLIMITTEXT, 0);
}

void TMemo::Add(const AnsiString& line)
{
    const int nEnd = GetWindowTextLengthA(m_hWnd);
    Perform(EM_SETSEL, nEnd, nEnd);
    Perform(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>((line + "\r\n").c_str()));
}

TImage::TImage(TForm& form, const TBounds& bounds) : TControl(form, WC_STATICA, SS_ICON | SS_REALSIZECONTROL, bounds) {}

void TImage::SetPicture(const char* szName)
{
    const TBounds bounds = Bounds();
    TIconHandle picture = LoadPicture(szName, bounds.Width, bounds.Height);
    Perform(STM_SETICON, reinterpret_cast<WPARAM>(picture.get()));
    m_Picture = std::move(picture);
}
