#pragma once

// The host's formatter and localisation object. The class identifiers are the host's; the methods' places are assumed.

#include "platform/host/AssumedId.h"

#include <oleauto.h>

inline constexpr CLSID CLSID_FormatterParser{
    0xF321B709, 0xDEAB, 0x4A72, {0xAD, 0x02, 0xC0, 0xA2, 0x5B, 0xB3, 0xD5, 0x06}};

/// The type under which the formatter knows group addresses.
inline constexpr wchar_t FORMAT_GROUP_ADDRESS[] = L"dazU.GroupAddress";

struct IFormatterParser : IUnknown {
    STDMETHOD(Format)(VARIANT value, BSTR type, LONG lOptions, BSTR* pText) = 0;
};
ASSUMED_INTERFACE_ID(IFormatterParser, 50)

inline constexpr CLSID CLSID_Localise{0xA5838EB5, 0xD341, 0x4B7B, {0xBB, 0x7A, 0x9C, 0xA2, 0x92, 0xCD, 0xC6, 0xAB}};

struct ILocalise : IUnknown {
    STDMETHOD(GetDefaultLCID)(LCID* pLcid) = 0;
};
ASSUMED_INTERFACE_ID(ILocalise, 51)
