#pragma once

#include "platform/classlib/Strings.h"
#include "plugin/download/Steps.h"

/// The step's name and operands, as they follow its bytes in the log.
AnsiString TextStep(const TStep& step);
