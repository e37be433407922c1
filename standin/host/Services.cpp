#include "standin/host/Services.h"

#include "standin/host/HostAtWork.h"
#include "standin/host/Values.h"

namespace standin {

STDMETHODIMP TFormatter::Format(VARIANT value, BSTR type, LONG lOptions, BSTR* pText)
{
    const THostAtWork atWork;
    *pText = nullptr;
    if (hrFormat != S_OK)
        return hrFormat;
    if (value.vt != VT_I4 || TextOf(type) != FORMAT_GROUP_ADDRESS || lOptions != 0)
        return E_INVALIDARG;
    const LONG lMain = value.lVal >> 11, lRest = value.lVal & 0x7FF;
    const AnsiString text =
        nLevels == 2 ? ::Format("%ld/%ld", lMain, lRest) : ::Format("%ld/%ld/%ld", lMain, lRest >> 8, lRest & 0xFF);
    return CopyOut(ToWide(text), *pText);
}

STDMETHODIMP TLocalise::GetDefaultLCID(LCID* pLcid)
{
    const THostAtWork atWork;
    return hrLcid == S_OK ? CopyOut(lcid, *pLcid) : hrLcid;
}

} // namespace standin
