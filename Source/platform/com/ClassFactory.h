#pragma once

// How a server hands out objects: class objects, aggregation and the locks that keep the module loaded.

#include "platform/com/ComObject.h"

/// Keeps the module loaded while it lives.
class TModuleLock {
public:
    TModuleLock() { Lock(); }
    TModuleLock(const TModuleLock&) = delete;
    TModuleLock& operator=(const TModuleLock&) = delete;
    ~TModuleLock() { Unlock(); }

    static void Lock() { ++s_nLocks; }
    static void Unlock() { --s_nLocks; }
    static bool IsLocked() { return s_nLocks != 0; }

private:
    static inline std::atomic<LONG> s_nLocks = 0;
};

/// A `TComObject` as a class object hands it out: plain, or aggregated into an outer object.
/// The lock is the first base, so that it outlasts the object's destructor.
template <class TObject>
class TServedObject final : private TModuleLock, public TObject {
public:
    explicit TServedObject(IUnknown* pOuter) : m_Inner(*this), m_pControlling(pOuter ? pOuter : &m_Inner) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** ppObject) override
    {
        return IsAggregated() ? m_pControlling->QueryInterface(iid, ppObject) : TObject::QueryInterface(iid, ppObject);
    }
    STDMETHODIMP_(ULONG) AddRef() override { return m_pControlling->AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return m_pControlling->Release(); }

    /// Makes an object, runs its `FinalConstruct` and asks it for the interface. A failure destroys it.
    static HRESULT Create(IUnknown* pOuter, REFIID iid, void** ppObject)
    {
        auto* pObject = new TServedObject(pOuter);
        const CComPtr<IUnknown> spOwner(&pObject->m_Inner);
        const HRESULT hr = pObject->FinalConstruct();
        return hr == S_OK ? spOwner->QueryInterface(iid, ppObject) : hr;
    }

private:
    /// The unknown that does not delegate: it holds the object's life and is what an outer object gets.
    class TInnerUnknown final : public IUnknown {
    public:
        explicit TInnerUnknown(TServedObject& object) : m_Object(object) {}

        STDMETHODIMP QueryInterface(REFIID iid, void** ppObject) override
        {
            if (!ppObject || iid != IID_IUnknown || !m_Object.IsAggregated())
                return m_Object.TObject::QueryInterface(iid, ppObject);
            *ppObject = this;
            AddRef();
            return S_OK;
        }
        STDMETHODIMP_(ULONG) AddRef() override { return m_Object.TObject::AddRef(); }
        STDMETHODIMP_(ULONG) Release() override { return m_Object.TObject::Release(); }

    private:
        TServedObject& m_Object;
    };

    bool IsAggregated() const { return m_pControlling != &m_Inner; }

    TInnerUnknown m_Inner;
    IUnknown* m_pControlling;
};

/// The class object of one class. Holding it does not keep the module loaded; `LockServer` does.
class TClassFactory : public TComObject<IClassFactory> {
public:
    using TCreate = HRESULT (*)(IUnknown* pOuter, REFIID iid, void** ppObject);

    explicit TClassFactory(TCreate create) : m_Create(create) {}

    STDMETHODIMP CreateInstance(IUnknown* pOuter, REFIID iid, void** ppObject) override;
    STDMETHODIMP LockServer(BOOL fLock) override;

private:
    TCreate m_Create;
};
