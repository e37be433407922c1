#pragma once

#include <windows.h>

/// Hands `pfnVisit` every top-level window of the desktop, each followed by its descendants, until it answers FALSE.
void EnumAllWindows(WNDENUMPROC pfnVisit, LPARAM lParam);
