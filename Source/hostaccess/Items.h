#pragma once

#include "foundation/Tracer.h"
#include "platform/com/Automation.h"

#include <functional>
#include <optional>

/// The result with which a search ends, or `GoOn`. No HRESULT can stand for the latter: even a host's S_FALSE ends
/// a search, while one that merely has not found its object yet goes on elsewhere.
using TOutcome = std::optional<HRESULT>;
inline constexpr TOutcome GoOn;

template <class TItem>
using TVisitor = std::function<TOutcome(const CComPtr<TItem>&)>;

/// Reads a host collection by position. A call that does not answer S_OK is logged and ends the reading.
template <class TCollection>
class TItems {
public:
    using TItem = typename TCollection::TElement;

    /// `szName` is what the log calls the collection.
    TItems(TTracer tracer, const CComPtr<TCollection>& spCollection, const char* szName, TSite site = {})
        : m_Tracer(tracer), m_spCollection(spCollection), m_szCountName(szName), m_szItemName(szName), m_Site(site)
    {
    }

    /// Where the log has another name for the collection in the line of `get_Item`.
    TItems& ItemsNamed(const char* szName)
    {
        m_szItemName = szName;
        return *this;
    }

    /// Reads the count, once. Every reading begins with this.
    HRESULT NeedCount()
    {
        if (!m_nCount) {
            LONG nCount = 0;
            PASS_UNLESS_OK(Check(m_spCollection->get_Count(&nCount), m_szCountName, "get_Count"));
            m_nCount = nCount;
        }
        return S_OK;
    }

    /// The item at a 0-based index; S_FALSE without a line when the collection is shorter.
    HRESULT GetAt(LONG nIndex, CComPtr<TItem>& spItem)
    {
        PASS_UNLESS_OK(NeedCount());
        return nIndex < *m_nCount ? ReadItem(nIndex, spItem) : S_FALSE;
    }

    /// Visits the items in order until one visit has an outcome.
    TOutcome Scan(const TVisitor<TItem>& visit)
    {
        PASS_UNLESS_OK(NeedCount());
        for (LONG nIndex = 0; nIndex < *m_nCount; ++nIndex) {
            CComPtr<TItem> spItem;
            PASS_UNLESS_OK(ReadItem(nIndex, spItem));
            if (const TOutcome outcome = visit(spItem))
                return outcome;
        }
        return GoOn;
    }

    /// A scan that answers S_FALSE when it reaches the end.
    HRESULT Find(const TVisitor<TItem>& visit) { return Scan(visit).value_or(S_FALSE); }

    /// Visits all items, unless a visit answers other than S_OK.
    HRESULT ForEach(const std::function<HRESULT(const CComPtr<TItem>&)>& visit)
    {
        const auto untilFailure = [&](const CComPtr<TItem>& spItem) -> TOutcome {
            PASS_UNLESS_OK(visit(spItem));
            return GoOn;
        };
        return Scan(untilFailure).value_or(S_OK);
    }

private:
    HRESULT ReadItem(LONG nIndex, CComPtr<TItem>& spItem) const
    {
        CComPtr<TItem> spRead;
        const HRESULT hr = CALL_FOR_OBJECT(m_spCollection->get_Item, CComVariant(nIndex + 1), &spRead);
        PASS_UNLESS_OK(Check(hr, m_szItemName, "get_Item"));
        spItem = spRead;
        return S_OK;
    }

    HRESULT Check(HRESULT hr, const char* szName, const char* szCall) const
    {
        return m_Tracer.Check(hr, LAZY_FORMAT("%s->%s", szName, szCall), m_Site);
    }

    TTracer m_Tracer;
    CComPtr<TCollection> m_spCollection;
    const char* m_szCountName;
    const char* m_szItemName;
    TSite m_Site;
    std::optional<LONG> m_nCount;
};

/// The items of a collection, which the log calls by the name of its variable.
#define ITEMS_OF(spCollection) ITEMS_OF_AT(TSite(), spCollection)
#define ITEMS_OF_AT(site, spCollection) TItems(Tracer(), spCollection, #spCollection, site)
