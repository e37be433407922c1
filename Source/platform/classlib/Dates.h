#pragma once

#include "platform/classlib/Strings.h"

#include <wtypes.h>

/// The day of an OLE date in the short date format that the locale had when the module was loaded. Empty for a day
/// that the system's calendar does not have.
AnsiString DateToStr(DATE date);
