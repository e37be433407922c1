#pragma once

#include "platform/com/ComObject.h"
#include "platform/host/Services.h"
#include "standin/host/ClassRegistration.h"

namespace standin {

/// Formats group addresses, with two or three levels.
struct TFormatter : TComObject<IFormatterParser> {
    int nLevels = 3;

    /// Any other result is answered without a text.
    HRESULT hrFormat = S_OK;

    STDMETHODIMP Format(VARIANT value, BSTR type, LONG lOptions, BSTR* pText) override;
};

struct TLocalise : TComObject<ILocalise> {
    LCID lcid = 1033;

    /// Any other result is answered without the language.
    HRESULT hrLcid = S_OK;

    STDMETHODIMP GetDefaultLCID(LCID* pLcid) override;
};

/// While it lives, the host's formatter and localisation object can be created by their class identifiers.
class TServices {
public:
    const CComPtr<TFormatter> spFormatter = MakeComObject<TFormatter>();
    const CComPtr<TLocalise> spLocalise = MakeComObject<TLocalise>();

private:
    TClassRegistration m_Formatter{CLSID_FormatterParser, spFormatter};
    TClassRegistration m_Localise{CLSID_Localise, spLocalise};
};

} // namespace standin
