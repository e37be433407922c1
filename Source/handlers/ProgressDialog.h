#pragma once

// The one progress dialog of a call, which the client's requests and the emulator's services for a download share.
// Resetting the server block's `FormCoMeter` destroys it; that is for the thread that made it.

#include "call/ServerBlock.h"
#include "handlers/UnitCoMeter.h"

/// Made, hidden, when there is none.
TFormCoMeter& ProgressDialog(tagServerBlock& block);

/// Shows the dialog and publishes its window as `hWndSupport`. Throws when there is no window to be had.
HWND OpenDownloadDialog(tagServerBlock& block);

/// The dialog for a download to label: opened and published when there is none, else left as it is.
TFormCoMeter& DownloadDialog(tagServerBlock& block);
