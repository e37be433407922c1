#pragma once

#include "platform/classlib/Strings.h"

#include <windows.h>

/// Finds the host's main window, anywhere on the desktop, by the beginnings of its class name and its text.
class TShowZed3Window {
public:
    TShowZed3Window(AnsiString className, AnsiString caption);

    /// Counts the matching windows and keeps the last.
    int Find();

    /// Shows the given window or, for null, the host's if there is exactly one. Returns the window shown.
    HWND Show(HWND hWnd);

    HWND Handle() const { return m_hWnd; }

private:
    HWND m_hWnd = nullptr;
    AnsiString sClassName;
    AnsiString sCaption;
};

/// Tests one window for the search that `lParam` carries.
extern "C" BOOL CALLBACK ShowZed3EnumWindowsProc(HWND hWnd, LPARAM lParam);
