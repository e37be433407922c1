#pragma once

#include "platform/classlib/Exception.h"
#include "platform/classlib/Strings.h"
#include "platform/com/ComPtr.h"

#include <algorithm>
#include <map>
#include <optional>

/// Lists host objects under an id, in the order in which they were added, and walks the list of one id at a time.
///
/// A step of the walk answers S_OK, or S_FALSE with its out argument untouched. Every change closes the walk.
template <class TObject>
class TDazuIdDbMulti {
public:
    TDazuIdDbMulti() = default;
    TDazuIdDbMulti(const TDazuIdDbMulti&) = delete;
    TDazuIdDbMulti& operator=(const TDazuIdDbMulti&) = delete;

    /// Changes nothing when the id already lists this very pointer.
    void Add(LONG lId, const CComPtr<TObject>& sp)
    {
        if (Find(lId, sp) != m_Map.end())
            return;
        m_Map.emplace(lId, sp);
        CloseWalk();
    }

    void Remove(LONG lId, const CComPtr<TObject>& sp)
    {
        const auto entry = Find(lId, sp);
        if (entry == m_Map.end())
            return;
        m_Map.erase(entry);
        CloseWalk();
    }

    HRESULT First(LONG lId, CComPtr<TObject>& sp)
    {
        m_lRangeId = lId;
        std::tie(m_Cursor, m_RangeEnd) = m_Map.equal_range(lId);
        return Take(sp);
    }

    /// Throws `Exception` for another id than that of the walk.
    HRESULT Next(LONG lId, CComPtr<TObject>& sp)
    {
        if (m_lRangeId && *m_lRangeId != lId)
            throw Exception(Format("Wrong Id: expected: %ld; received: %ld", *m_lRangeId, lId));
        return Take(sp);
    }

private:
    using TMap = std::multimap<LONG, CComPtr<TObject>>;
    using TPosition = typename TMap::const_iterator;

    TPosition Find(LONG lId, const CComPtr<TObject>& sp) const
    {
        const auto [first, last] = m_Map.equal_range(lId);
        const auto found = std::find_if(first, last, [&](const auto& entry) { return entry.second.Get() == sp.Get(); });
        return found == last ? m_Map.end() : found;
    }

    HRESULT Take(CComPtr<TObject>& sp)
    {
        if (m_Cursor == m_RangeEnd)
            return S_FALSE;
        sp = (m_Cursor++)->second;
        return S_OK;
    }

    void CloseWalk()
    {
        m_Cursor = m_RangeEnd = m_Map.end();
        m_lRangeId = 0;
    }

    TMap m_Map;
    TPosition m_Cursor = m_Map.end(); ///< What the walk hands out next.
    TPosition m_RangeEnd = m_Map.end();
    std::optional<LONG> m_lRangeId;
};
