#pragma once

// The message box with a folded details pane. While it is open, the calling thread's messages are dispatched.

#include "foundation/Site.h"

#include <windows.h>

/// Takes the MB_ flags for icon and buttons. Yields the id of the pressed button, IDCANCEL for the close box.
int ShowDetailBox(const AnsiString& message, const AnsiString& caption, const AnsiString& details, UINT uFlags);

/// The standard use: caption "Error", stop icon, one OK button, and the site as details.
void ShowErrorBox(const AnsiString& message, TSite site = {});

/// The same with a line of the caller's own ahead of the site.
void ShowErrorBox(const AnsiString& message, const AnsiString& firstDetail, TSite site = {});
