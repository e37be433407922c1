#include "platform/classlib/Window.h"

#include "platform/classlib/Exception.h"

TWindow::TWindow(HWND hWnd) : m_hWnd(hWnd)
{
    if (!hWnd)
        throw Exception(Format("Unable to create a window, error %lu", GetLastError()));
}

AnsiString TWindow::Caption() const
{
    AnsiString text(GetWindowTextLengthA(m_hWnd), '\0');
    text.resize(GetWindowTextA(m_hWnd, text.data(), static_cast<int>(text.size()) + 1));
    return text;
}

void TWindow::SetCaption(const AnsiString& text)
{
    SetWindowTextA(m_hWnd, text.c_str());
}

bool TWindow::Visible() const
{
    return GetWindowLongA(m_hWnd, GWL_STYLE) & WS_VISIBLE;
}
