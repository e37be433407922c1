#pragma once

// How the host's values get into the fields of a DAL record.

#include "foundation/Tracer.h"
#include "platform/com/Automation.h"

#include <cstdint>
#include <optional>
#include <span>

/// One field of a record, seen as bytes: it may be misaligned, and no conversion can write past its end.
class TField {
public:
    TField(void* pField, std::size_t nSize, TTracer tracer, const char* szCallText, TSite site = {})
        : m_Bytes(static_cast<char*>(pField), nSize), m_Tracer(tracer), m_szCallText(szCallText), m_Site(site)
    {
    }

    /// Asks the host for a value of the type that the conversion takes, and converts it.
    template <class TValue, class TGetter>
    HRESULT Fill(HRESULT (TField::*convert)(const TValue&), const TGetter& get)
    {
        TValue value{};
        PASS_UNLESS_OK(m_Tracer.Check(get(&value), m_szCallText, m_Site));
        return (this->*convert)(value);
    }

    // The conversions. One that refuses its value logs that, leaves the field alone and answers E_INVALIDARG.

    /// Refuses a text that does not fit. The bytes behind the NUL stay.
    HRESULT Text(const CComBSTR& text);

    /// Cuts a text that does not fit. The bytes behind the NUL are cleared.
    HRESULT CutText(const CComBSTR& text);

    /// The day, as a `Text`.
    HRESULT Date(const DATE& date);

    /// VT_I2, VT_I4 if the field has 32 bits, and VT_NULL as -1.
    HRESULT Number(const CComVariant& number);

    /// Only VARIANT_TRUE counts as 1.
    HRESULT Flag(const VARIANT_BOOL& fFlag);

    /// The client knows the levels 0 to 2; any other counts as 2.
    HRESULT AccessLevel(const LONG& lLevel);

    /// As many of the low bits as the field takes.
    HRESULT Long(const LONG& lValue);
    HRESULT Short(const SHORT& nValue);

private:
    HRESULT StoreText(std::string_view text);
    template <class TReason>
    HRESULT Refuse(const TReason& reason) const
    {
        return m_Tracer.Check(E_INVALIDARG, reason, m_Site);
    }

    std::span<char> m_Bytes;
    TTracer m_Tracer;
    const char* m_szCallText;
    TSite m_Site;
};

/// The ANSI form of a host's text, up to its first NUL.
AnsiString TextOf(const CComBSTR& text);

/// Both cut a text that does not fit. `CopyText` writes one NUL behind it, `PadText` NULs up to the field's end.
void CopyText(std::span<char> field, std::string_view text);
void PadText(std::span<char> field, std::string_view text);

/// The data bytes that the value's type uses, with 0 for the others. A pointer would mean nothing to the client's
/// process, so a type that holds one uses none.
std::uint64_t DataBytesOf(const VARIANT& value);

/// The value of an integer of any width and sign. The bits of any other type, a pointer or a fraction among them,
/// are no number.
std::optional<std::int64_t> IntegerOf(const VARIANT& value);

// The macros are the steps of a `TDalStruct` filler. Each leaves it with any result but S_OK.

/// The entry line, and the refusal of a missing record.
#define BEGIN_FILL(pRecord)                                                                                            \
    do {                                                                                                               \
        TRACE_ENTRY();                                                                                                 \
        if (!(pRecord))                                                                                                \
            return Refuse(#pRecord);                                                                                   \
    } while (false)

/// Fills a field from a host's getter by one of the conversions of `TField`.
#define FILL(field, Conversion, getter) FILL_AS(#getter, field, Conversion, getter)
#define FILL_AS(text, field, Conversion, getter)                                                                       \
    PASS_UNLESS_OK(TField(&(field), sizeof(field), Tracer(), text).Fill(&TField::Conversion, [&](auto* pValue) {       \
        return getter(pValue);                                                                                         \
    }))

/// Fills a field with the id of the object that a host's getter gives.
#define FILL_ID(field, TObject, getter) FILL_ID_AS(#getter, field, TObject, getter)
#define FILL_ID_AS(text, field, TObject, getter)                                                                       \
    do {                                                                                                               \
        CComPtr<TObject> spGiven;                                                                                      \
        RETURN_UNLESS_OK_AS(text, getter, &spGiven);                                                                   \
        (field) = GetCOMId(spGiven);                                                                                   \
    } while (false)

/// The same for an object that is kept in `spKnown`: the host is asked only while that is empty.
#define FILL_KNOWN_ID(field, spKnown, getter)                                                                          \
    do {                                                                                                               \
        if (!(spKnown))                                                                                                \
            RETURN_UNLESS_OK(getter, &(spKnown));                                                                      \
        (field) = GetCOMId(spKnown);                                                                                   \
    } while (false)

/// The host has no unique names, and the field says so.
#define FILL_UNIQUE_NAME(pRecord, field) CopyText((pRecord)->field, #field " is not supported")
