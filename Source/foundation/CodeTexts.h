#pragma once

// The names of codes and results, for the log and for error boxes.

#include "platform/classlib/Strings.h"

#include <cstdint>

AnsiString TextCdiFunktion(std::int32_t nCode);
AnsiString TextCdiReturn(std::int32_t nResult);
AnsiString TextCoResult(std::int32_t nResult);
AnsiString TextDalAccess(std::int32_t nAccess);
AnsiString TextDalResult(std::int32_t nResult);
AnsiString TextEnumHawkPhase(std::int32_t nPhase);
AnsiString TextHResult(std::int32_t hr);
AnsiString TextShellExecuteResult(std::int32_t nResult);
