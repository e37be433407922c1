#pragma once

#include "platform/classlib/Strings.h"

#include <windows.h>

struct TMessage {
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;
};

/// What forms and controls have in common.
class TWindow {
public:
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;

    HWND Handle() const { return m_hWnd; }

    AnsiString Caption() const;
    void SetCaption(const AnsiString& text);

    /// The window's own state, whatever that of its parent.
    bool Visible() const;

protected:
    /// Throws when `hWnd` is null: the system has refused the window.
    explicit TWindow(HWND hWnd);
    ~TWindow() = default;

    HWND m_hWnd;
};
