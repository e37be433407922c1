#pragma once

#include "platform/classlib/Strings.h"

#include <memory>
#include <objbase.h>
#include <oleauto.h>
#include <utility>

constexpr VARIANT_BOOL ToVariantBool(bool fValue)
{
    return fValue ? VARIANT_TRUE : VARIANT_FALSE;
}

/// Owns a BSTR. `&bstr` empties it and serves as the out argument of a COM call.
class CComBSTR {
public:
    CComBSTR() = default;
    explicit CComBSTR(std::wstring_view text) : m_bstr(SysAllocStringLen(text.data(), text.size())) {}
    explicit CComBSTR(std::string_view text) : CComBSTR(ToWide(text)) {}
    CComBSTR(const CComBSTR&) = delete;
    CComBSTR& operator=(const CComBSTR&) = delete;
    ~CComBSTR() { SysFreeString(m_bstr); }

    BSTR* operator&()
    {
        SysFreeString(Detach());
        return &m_bstr;
    }

    BSTR Get() const { return m_bstr; }
    BSTR Detach() { return std::exchange(m_bstr, nullptr); }
    WideString Wide() const { return m_bstr ? WideString(m_bstr, SysStringLen(m_bstr)) : WideString(); }
    AnsiString Ansi() const { return ToAnsi(Wide()); }

private:
    BSTR m_bstr = nullptr;
};

/// Owns a VARIANT and what it holds. All of its bytes start as 0.
class CComVariant : public VARIANT {
public:
    CComVariant() : VARIANT{} {}
    explicit CComVariant(SHORT nValue) : CComVariant()
    {
        vt = VT_I2;
        iVal = nValue;
    }
    explicit CComVariant(LONG lValue) : CComVariant()
    {
        vt = VT_I4;
        lVal = lValue;
    }
    CComVariant(const CComVariant& other) : CComVariant() { VariantCopy(this, const_cast<CComVariant*>(&other)); }
    CComVariant(CComVariant&& other) noexcept : VARIANT(other.Detach()) {}
    ~CComVariant() { VariantClear(this); }

    CComVariant& operator=(CComVariant other) noexcept
    {
        std::swap<VARIANT>(*this, other);
        return *this;
    }

    VARIANT Detach() { return std::exchange<VARIANT>(*this, VARIANT{}); }
};

struct TSafeArrayDeleter {
    void operator()(SAFEARRAY* pArray) const { SafeArrayDestroy(pArray); }
};

/// Owns a SAFEARRAY and its elements.
using TSafeArray = std::unique_ptr<SAFEARRAY, TSafeArrayDeleter>;
