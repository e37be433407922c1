#include "standin/host/Values.h"

#include <bit>

namespace standin {

CComVariant VariantOf(VARTYPE vt, LONGLONG llBytes)
{
    CComVariant value;
    value.vt = vt;
    value.llVal = llBytes;
    return value;
}

CComVariant VariantOfDouble(double dValue)
{
    return VariantOf(VT_R8, std::bit_cast<LONGLONG>(dValue));
}

CComVariant VariantOfText(std::wstring_view text)
{
    CComVariant value = VariantOf(VT_BSTR);
    value.bstrVal = CComBSTR(text).Detach();
    return value;
}

WideString TextOf(BSTR text)
{
    return text ? WideString(text, SysStringLen(text)) : WideString();
}

HRESULT CopyOut(const WideString& text, BSTR& out)
{
    out = text.empty() ? nullptr : CComBSTR(text).Detach();
    return S_OK;
}

HRESULT CopyOut(const VARIANT& value, VARIANT& out)
{
    VariantInit(&out);
    return VariantCopy(&out, const_cast<VARIANT*>(&value));
}

} // namespace standin
