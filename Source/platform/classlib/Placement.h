#pragma once

// Where a form appears among the host's windows.

#include <windows.h>

/// The window that the user works in, if it is one of this process, whichever thread it belongs to.
HWND ActiveHostWindow();

/// The owner for a form that is not modal. Never a box or another form: they would take it with them when they go.
HWND LastingOwner();

/// Centres `hWnd` on `hWndBase`, on the screen for null, and keeps it on the screen as far as it fits.
void CenterWindow(HWND hWnd, HWND hWndBase);
