#pragma once

// Reading and working the windows of this process as a user does, from any thread.

#include "platform/classlib/Strings.h"

#include <windows.h>

#include <vector>

namespace standin {

/// Asks the system and not the window, so it never waits for the window's thread.
AnsiString WindowText(HWND hWnd);

/// The children of a class, in tab order; the top-level windows for null.
std::vector<HWND> Controls(HWND hWnd, const char* szClass);

/// Clicks the button with this caption and waits until the click is handled. False when the user sees no such button.
bool PressButton(HWND hWnd, const AnsiString& caption);

} // namespace standin
