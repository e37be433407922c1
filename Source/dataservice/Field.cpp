#include "dataservice/Field.h"

#include "platform/classlib/Dates.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

std::size_t DataSizeOf(VARTYPE vt)
{
    switch (vt) {
    case VT_I1:
    case VT_UI1: return 1;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL: return 2;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_R4:
    case VT_ERROR: return 4;
    case VT_I8:
    case VT_UI8:
    case VT_R8:
    case VT_DATE:
    case VT_CY:
    case VT_DECIMAL: return 8;
    default: return 0;
    }
}

} // namespace

HRESULT TField::Text(const CComBSTR& text)
{
    return StoreText(TextOf(text));
}

HRESULT TField::CutText(const CComBSTR& text)
{
    PadText(m_Bytes, TextOf(text));
    return S_OK;
}

HRESULT TField::Date(const DATE& date)
{
    return StoreText(DateToStr(date));
}

HRESULT TField::Number(const CComVariant& number)
{
    if (number.vt == VT_NULL)
        return Long(-1);
    if (number.vt == VT_I2)
        return Short(number.iVal);
    if (number.vt == VT_I4 && m_Bytes.size() == sizeof(LONG))
        return Long(number.lVal);
    return Refuse(LAZY_FORMAT("Variant-Type not supported vt = %d", number.vt));
}

HRESULT TField::Flag(const VARIANT_BOOL& fFlag)
{
    return Long(fFlag == VARIANT_TRUE ? 1 : 0);
}

HRESULT TField::AccessLevel(const LONG& lLevel)
{
    return Long(lLevel == 0 || lLevel == 1 ? lLevel : 2);
}

HRESULT TField::Long(const LONG& lValue)
{
    std::memcpy(m_Bytes.data(), &lValue, std::min(m_Bytes.size(), sizeof(lValue)));
    return S_OK;
}

HRESULT TField::Short(const SHORT& nValue)
{
    return Long(nValue);
}

HRESULT TField::StoreText(std::string_view text)
{
    if (text.size() >= m_Bytes.size())
        return Refuse(m_szCallText);
    CopyText(m_Bytes, text);
    return S_OK;
}

AnsiString TextOf(const CComBSTR& text)
{
    return text.Get() ? ToAnsi(text.Get()) : AnsiString();
}

void CopyText(std::span<char> field, std::string_view text)
{
    field[text.copy(field.data(), field.size() - 1)] = '\0';
}

void PadText(std::span<char> field, std::string_view text)
{
    std::ranges::fill(field, '\0');
    CopyText(field, text);
}

std::uint64_t DataBytesOf(const VARIANT& value)
{
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, &value.llVal, DataSizeOf(value.vt));
    return bytes;
}

std::optional<std::int64_t> IntegerOf(const VARIANT& value)
{
    switch (value.vt) {
    case VT_I1: return static_cast<signed char>(value.cVal);
    case VT_UI1: return value.bVal;
    case VT_I2: return value.iVal;
    case VT_UI2: return value.uiVal;
    case VT_I4: return value.lVal;
    case VT_UI4: return value.ulVal;
    case VT_INT: return value.intVal;
    case VT_UINT: return value.uintVal;
    case VT_I8: return value.llVal;
    case VT_UI8: return static_cast<std::int64_t>(value.ullVal);
    default: return std::nullopt;
    }
}
