#pragma once

// What the stand-in host's COM objects are made of.

#include "platform/com/ComObject.h"
#include "platform/host/ObjectModel.h"
#include "standin/host/Calls.h"
#include "standin/host/Values.h"

#include <functional>
#include <memory>
#include <typeinfo>
#include <unordered_map>

namespace standin {

/// The name of the method that uses it as a default argument.
#define CALLING_METHOD const char* szMethod = __builtin_FUNCTION()

/// Owns the objects of one host. They live as long as it does, whatever their references, so it has to outlive
/// everything that holds one.
class TModel {
public:
    TCalls calls;

    /// The references that others hold, to all objects together.
    long References() const { return m_nReferences; }

    template <class TMade, class... TArgs>
    TMade& Make(TArgs&&... args)
    {
        auto pMade = std::make_unique<TMade>(*this, std::forward<TArgs>(args)...);
        TMade& made = *pMade;
        m_Objects.push_back(std::move(pMade));
        made.SetId(m_lNextId++);
        return made;
    }

    /// Null unless an object of that id offers the interface.
    template <class TInterface>
    TInterface* Find(LONG lId) const
    {
        for (auto [at, end] = m_Ids.equal_range(lId); at != end; ++at) {
            if (auto* pFound = dynamic_cast<TInterface*>(at->second))
                return pFound;
        }
        return nullptr;
    }

private:
    friend class TObject;

    std::recursive_mutex m_Mutex;
    std::atomic<long> m_nReferences = 0;
    LONG m_lNextId = 101;
    std::vector<std::unique_ptr<TObject>> m_Objects;
    std::unordered_multimap<LONG, TObject*> m_Ids;
};

/// An object's id, and the frame of its calls: one at a time, from any thread, each recorded and open to a fault.
class TObject {
public:
    TObject(TModel& model, const std::type_info& mainInterface);
    virtual ~TObject() = default;

    /// An object whose id is -1 cannot tell it.
    LONG Id() const { return m_lId; }
    void SetId(LONG lId);

    /// Switches an interface of this object off, or on again.
    void Offer(REFIID iid, bool fOffered);

    const char* InterfaceName() const { return m_szInterface; }

protected:
    TModel& Model() const { return m_Model; }
    bool IsOffered(REFIID iid) const;
    ULONG CountReferences(long nChange) { return m_Model.m_nReferences += nChange; }

    /// From now on every call but QueryInterface fails.
    void BecomeZombie() { m_fZombie = true; }

    HRESULT Serve(const std::function<HRESULT()>& work, CALLING_METHOD);

    /// A call with an out argument, which is cleared first.
    template <class TOut, class TWork>
    HRESULT ServeInto(TOut* pOut, const TWork& work, CALLING_METHOD)
    {
        if (!pOut)
            return E_POINTER;
        *pOut = {};
        return Serve(std::cref(work), szMethod);
    }

    template <class TOut, class TValue>
    HRESULT Give(TOut* pOut, const TValue& value, CALLING_METHOD)
    {
        const auto copy = [&] { return CopyOut(value, *pOut); };
        return ServeInto(pOut, copy, szMethod);
    }

    /// Refuses all but VARIANT_TRUE and VARIANT_FALSE.
    HRESULT Take(VARIANT_BOOL& fKept, VARIANT_BOOL fGiven, CALLING_METHOD);

private:
    TModel& m_Model;
    const char* m_szInterface;
    LONG m_lId = -1;
    bool m_fZombie = false;
    std::vector<IID> m_Withheld;
};

/// A COM object of the host. Its references are only counted.
template <class TMain, class... TOthers>
class THostObject : public TComObject<TMain, TOthers...>, public TObject {
public:
    explicit THostObject(TModel& model) : TObject(model, typeid(TMain)) {}

    /// The object as a host hands it over.
    CComPtr<TMain> Ptr() { return static_cast<TMain*>(this); }
    IUnknown* Unknown() { return static_cast<TMain*>(this); }

    STDMETHODIMP QueryInterface(REFIID iid, void** ppObject) override
    {
        return ServeInto(ppObject, [&] {
            *ppObject = IsOffered(iid) ? Interface(iid) : nullptr;
            if (!*ppObject)
                return E_NOINTERFACE;
            AddRef();
            return S_OK;
        });
    }

    STDMETHODIMP_(ULONG) AddRef() override { return CountReferences(+1); }
    STDMETHODIMP_(ULONG) Release() override { return CountReferences(-1); }

private:
    void* Interface(REFIID iid)
    {
        const bool fBase = std::is_base_of_v<IDomBase, TMain> && (iid == IID_IDispatch || iid == __uuidof(IDomBase));
        return this->FindInterface(fBase ? IID_IUnknown : iid);
    }
};

/// An object of the object model. The module never calls late bound.
template <class TMain, class... TOthers>
class TDomObject : public THostObject<TMain, TOthers...> {
public:
    using THostObject<TMain, TOthers...>::THostObject;

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }
};

/// An object of the object model that has an id.
template <class TMain, class... TOthers>
class TNode : public TDomObject<TMain, IDomBaseObject, ILegacyObjectId, TOthers...> {
public:
    using TDomObject<TMain, IDomBaseObject, ILegacyObjectId, TOthers...>::TDomObject;

    STDMETHODIMP GetLegacyId(IUnknown** ppContext, LONG* plKind, LONG* plId) override
    {
        if (!plKind || !plId)
            return E_POINTER;
        return this->ServeInto(ppContext, [&] {
            *plKind = 0;
            *plId = this->Id();
            return *plId == -1 ? E_FAIL : CopyOut(this->Unknown(), *ppContext);
        });
    }

protected:
    /// The work of `get_Path`: a path is the id in decimal.
    HRESULT GivePath(IDomRoot* pRoot, BSTR* pPath, CALLING_METHOD)
    {
        return pRoot ? this->Give(pPath, std::to_wstring(this->Id()), szMethod) : E_INVALIDARG;
    }
};

/// Shows its owner's `items` as they are at each call.
template <class TInterface, class TItem>
class TCollection : public TDomObject<TInterface> {
public:
    using TDomObject<TInterface>::TDomObject;

    std::vector<TItem*> items;

    /// Unlike `get_Item`, counts from 0.
    TItem& operator[](size_t nIndex) const { return *items.at(nIndex); }
    size_t size() const { return items.size(); }

    template <class... TArgs>
    TItem& Append(TArgs&&... args)
    {
        return *items.emplace_back(&this->Model().template Make<TItem>(std::forward<TArgs>(args)...));
    }

    STDMETHODIMP get_Count(LONG* plCount) override
    {
        return this->ServeInto(plCount, [&] { return CopyOut(static_cast<LONG>(size()), *plCount); });
    }

    STDMETHODIMP get_Item(VARIANT position, typename TInterface::TElement** ppItem) override
    {
        return this->ServeInto(ppItem, [&] {
            if (position.vt != VT_I4)
                return DISP_E_TYPEMISMATCH;
            if (position.lVal < 1 || position.lVal > static_cast<LONG>(size()))
                return DISP_E_BADINDEX;
            return CopyOut(items[position.lVal - 1], *ppItem);
        });
    }
};

} // namespace standin
