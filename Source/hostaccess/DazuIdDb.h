#pragma once

#include "platform/com/ComPtr.h"

#include <map>

/// The record of a table whose entries need none.
struct tagRecDummy {};

/// Host objects by id, each with a record, and one cursor that walks them in ascending order of id.
///
/// A lookup answers S_OK, or S_FALSE with its out arguments untouched. Lookups and filing move the cursor too.
template <class TObject, class TRecord = tagRecDummy>
class TDazuIdDb {
    struct tagRecComPtr {
        CComPtr<TObject> sp;
        TRecord rec;
    };
    using TMap = std::map<LONG, tagRecComPtr>;

public:
    /// Puts the cursor back when it goes out of scope. Nothing may be removed meanwhile.
    class [[nodiscard]] TBookmark {
    public:
        explicit TBookmark(TDazuIdDb& table) : m_Table(table), m_Cursor(table.m_Cursor) {}
        TBookmark(const TBookmark&) = delete;
        TBookmark& operator=(const TBookmark&) = delete;
        ~TBookmark() { m_Table.m_Cursor = m_Cursor; }

    private:
        TDazuIdDb& m_Table;
        typename TMap::iterator m_Cursor;
    };

    TDazuIdDb() = default;
    TDazuIdDb(const TDazuIdDb&) = delete;
    TDazuIdDb& operator=(const TDazuIdDb&) = delete;

    /// A new id sends the cursor to the first entry. A known id keeps its object, takes the record and gets the cursor.
    void Set(LONG lId, const CComPtr<TObject>& sp, const TRecord& rec = {})
    {
        const auto [entry, fNew] = m_Map.try_emplace(lId, tagRecComPtr{sp, {}});
        entry->second.rec = rec;
        m_Cursor = fNew ? m_Map.begin() : entry;
    }

    bool Contains(LONG lId) const { return m_Map.contains(lId); }

    HRESULT Get(LONG lId, CComPtr<TObject>& sp) { return MoveTo(m_Map.find(lId), sp); }

    HRESULT Get(LONG lId, CComPtr<TObject>& sp, TRecord& rec)
    {
        const HRESULT hr = Get(lId, sp);
        if (hr == S_OK)
            rec = m_Cursor->second.rec;
        return hr;
    }

    HRESULT First(CComPtr<TObject>& sp) { return MoveTo(m_Map.begin(), sp); }
    HRESULT Next(CComPtr<TObject>& sp) { return m_Cursor == m_Map.end() ? S_FALSE : MoveTo(std::next(m_Cursor), sp); }
    TBookmark Bookmark() { return TBookmark(*this); }

    void Remove(LONG lId)
    {
        m_Cursor = m_Map.end();
        m_Map.erase(lId);
    }

private:
    HRESULT MoveTo(typename TMap::iterator entry, CComPtr<TObject>& sp)
    {
        m_Cursor = entry;
        if (entry == m_Map.end())
            return S_FALSE;
        sp = entry->second.sp;
        return S_OK;
    }

    TMap m_Map;
    typename TMap::iterator m_Cursor = m_Map.end();
};
