#pragma once

#include "foundation/CodeTexts.h"
#include "foundation/Site.h"
#include "platform/classlib/Exception.h"

#include <windows.h>

/// Throws the `Exception` that tells of a failed call.
[[noreturn]] inline void ThrowFailedCall(const char* szCall, HRESULT hr, TSite site = {})
{
    throw Exception(site.Prefix() + ": Funktion " + szCall + " = " + TextHResult(hr));
}
