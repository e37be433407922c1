#pragma once

#include "platform/com/Automation.h"

namespace standin {

/// A VARIANT of a type that holds no pointer, with all eight of its data bytes as given.
CComVariant VariantOf(VARTYPE vt, LONGLONG llBytes = 0);
CComVariant VariantOfDouble(double dValue);
CComVariant VariantOfText(std::wstring_view text);

/// Takes null for the empty text.
WideString TextOf(BSTR text);

/// Each gives the caller a value of its own. The empty text is given as null, as COM allows.
HRESULT CopyOut(const WideString& text, BSTR& out);
HRESULT CopyOut(const VARIANT& value, VARIANT& out);

template <class TNumber>
std::enable_if_t<std::is_arithmetic_v<TNumber>, HRESULT> CopyOut(TNumber number, TNumber& out)
{
    out = number;
    return S_OK;
}

/// Null is "none".
template <class TInterface>
HRESULT CopyOut(std::type_identity_t<TInterface*> pObject, TInterface*& out)
{
    out = pObject;
    if (!pObject)
        return S_FALSE;
    pObject->AddRef();
    return S_OK;
}

} // namespace standin
