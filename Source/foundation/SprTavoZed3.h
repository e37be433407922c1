#pragma once

// The texts that follow the host's language. They are German until `LoadLanguageTexts` says otherwise.
// Any thread may call either function at any time.

#include "platform/classlib/Strings.h"

#include <cstdint>

/// The values are the ids of the German texts in the string table.
enum TLanguageText {
    ltDetail = 1,
    ltUnexpectedError = 2,
    ltNotImplemented = 3,
    ltUndefinedVariable = 4,
    ltSeveralHosts = 5,
    ltFileNotFound = 6,
    ltClientNotStarted = 7,
    ltClientWindowUnknown = 8,
    ltFunctionNotSupported = 9,
    ltUnableToStart = 10,
    ltClientDidNotAnswer = 11,
    ltConnectionFailed = 12,
    ltNoBusAccess = 13,
    ltAdditionalSoftwareNeeded = 14,
    ltError = 15,
    ltNewMainGroup = 16,
    ltNewMiddleGroup = 17,
    ltNewGroupAddress = 18,
    ltInsertingDevice = 19,
    ltInsertDevice = 20,
    ltCheckBusConnection = 21,
};

AnsiString LanguageText(TLanguageText eText);

/// German for 1031, English for every other language id.
void LoadLanguageTexts(std::int32_t nLanguageId);
