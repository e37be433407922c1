#pragma once

#include "platform/com/ComPtr.h"

#include <atomic>
#include <utility>

/// The root of a COM object: counts its references and answers for the listed interfaces, the first of
/// which stands for IUnknown. Objects are made with `MakeComObject`.
template <class TFirst, class... TOthers>
class TComObject : public TFirst, public TOthers... {
public:
    TComObject() = default;
    TComObject(const TComObject&) = delete;
    TComObject& operator=(const TComObject&) = delete;

    STDMETHODIMP QueryInterface(REFIID iid, void** ppObject) override
    {
        if (!ppObject)
            return E_POINTER;
        *ppObject = FindInterface(iid);
        if (!*ppObject)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    STDMETHODIMP_(ULONG) AddRef() override { return ++m_nReferences; }

    STDMETHODIMP_(ULONG) Release() override
    {
        const ULONG nLeft = --m_nReferences;
        if (nLeft == 0)
            delete this;
        return nLeft;
    }

protected:
    virtual ~TComObject() = default;

    /// Null when the object lacks the interface. Adds no reference.
    void* FindInterface(REFIID iid)
    {
        void* pFound = iid == IID_IUnknown || iid == __uuidof(TFirst) ? static_cast<TFirst*>(this) : nullptr;
        ((pFound = iid == __uuidof(TOthers) ? static_cast<TOthers*>(this) : pFound), ...);
        return pFound;
    }

private:
    std::atomic<ULONG> m_nReferences = 0;
};

template <class TObject, class... TArgs>
CComPtr<TObject> MakeComObject(TArgs&&... args)
{
    return CComPtr<TObject>(new TObject(std::forward<TArgs>(args)...));
}
