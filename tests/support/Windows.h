#pragma once

// Looking at windows, and waiting for them.

#include "platform/classlib/Graphics.h"
#include "platform/classlib/Strings.h"

#include <functional>

/// Dispatches the thread's messages until `done` holds. False when it has not come to hold in 20 seconds.
bool PumpUntil(const std::function<bool()>& done);

/// Dispatches the thread's messages for a while, in which something must not happen.
void PumpFor(DWORD dwMilliseconds);

SIZE ClientSizeOf(HWND hWnd);

/// In the parent's client area; on the screen for a top-level window.
TBounds BoundsOf(HWND hWnd);

/// The resource name, in capitals, of the icon that a static control shows; empty for none.
AnsiString PictureOf(HWND hStatic);
