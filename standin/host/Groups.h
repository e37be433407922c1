#pragma once

// The stand-in host's group addresses, and the links to them.

#include "platform/host/Results.h"
#include "standin/host/Object.h"

#include <algorithm>

namespace standin {

/// Where a group stands: its number within its level, and the numbers of all its levels as "1/2/3".
struct tagGroupPlace {
    SHORT nAddress;
    WideString text;

    tagGroupPlace Below(SHORT nInner) const { return {nInner, text + L"/" + std::to_wstring(nInner)}; }
};

template <class TMain>
struct TGroup : TNode<TMain> {
    TGroup(TModel& model, const tagGroupPlace& groupPlace, std::wstring_view groupName)
        : TNode<TMain>(model), place(groupPlace), address(place.nAddress), name(groupName)
    {
    }

    const tagGroupPlace place;
    CComVariant address;
    WideString name, description;
    VARIANT_BOOL fPassThrough = VARIANT_FALSE;

    STDMETHODIMP get_Name(BSTR* p) override { return this->Give(p, name); }
    STDMETHODIMP get_Address(VARIANT* p) override { return this->Give(p, address); }
    STDMETHODIMP get_Description(BSTR* p) override { return this->Give(p, description); }
    STDMETHODIMP get_PassThrough(VARIANT_BOOL* p) override { return this->Give(p, fPassThrough); }
};

/// The groups of one level. Through `Add` it takes each address from 0 to the last one once.
template <class TInterface, class TItem, SHORT nLast>
class TGroups : public TCollection<TInterface, TItem> {
public:
    using TMake = std::function<TItem&(SHORT nAddress, std::wstring_view name)>;

    TGroups(TModel& model, TMake make) : TCollection<TInterface, TItem>(model), m_Make(std::move(make)) {}

    STDMETHODIMP Add(VARIANT address, BSTR name, typename TInterface::TElement** ppGroup) override
    {
        return this->ServeInto(ppGroup, [&] {
            const HRESULT hr = Admit(address);
            return hr == S_OK ? CopyOut(&m_Make(address.iVal, TextOf(name)), *ppGroup) : hr;
        });
    }

private:
    HRESULT Admit(const VARIANT& address) const
    {
        if (address.vt != VT_I2)
            return DISP_E_TYPEMISMATCH;
        if (address.iVal < 0 || address.iVal > nLast)
            return DOM_E_VALUE_OUT_OF_RANGE;
        const auto isSame = [&](const TItem* pGroup) { return pGroup->place.nAddress == address.iVal; };
        return std::any_of(this->items.begin(), this->items.end(), isSame) ? DOM_E_ADDRESS_UNIQUE : S_OK;
    }

    TMake m_Make;
};

struct TGroupAddress;

class TAssociation : public TNode<IAssociation> {
public:
    /// `siblings` are the links of the object; the first of them sends.
    TAssociation(TModel& model, IDeviceCommunicationObject& object, std::vector<TAssociation*>& siblings,
                 TGroupAddress& target);

    TGroupAddress& groupAddress;
    VARIANT_BOOL fSend;
    VARIANT_BOOL fAcknowledge = VARIANT_FALSE;

    STDMETHODIMP get_Parent(IDeviceCommunicationObject** pp) override { return Give(pp, &m_Object); }
    STDMETHODIMP get_GroupAddress(IGroupAddress** pp) override;
    STDMETHODIMP get_Send(VARIANT_BOOL* p) override { return Give(p, fSend); }
    STDMETHODIMP put_Send(VARIANT_BOOL f) override { return Take(fSend, f); }
    STDMETHODIMP get_Acknowledge(VARIANT_BOOL* p) override { return Give(p, fAcknowledge); }
    STDMETHODIMP Delete() override;

private:
    IDeviceCommunicationObject& m_Object;
    std::vector<TAssociation*>& m_Siblings;
};

struct TGroupAddress : TGroup<IGroupAddress> {
    TGroupAddress(TModel& model, IMiddleGroup& owner, const tagGroupPlace& groupPlace, std::wstring_view groupName);

    IMiddleGroup& middleGroup;
    VARIANT_BOOL fCentral = VARIANT_FALSE;
    TCollection<IRefAssociations, TAssociation> associations{Model()};

    STDMETHODIMP get_Parent(IMiddleGroup** pp) override { return Give(pp, &middleGroup); }
    STDMETHODIMP get_Associations(IRefAssociations** pp) override { return Give(pp, &associations); }
    STDMETHODIMP get_Central(VARIANT_BOOL* p) override { return Give(p, fCentral); }
};

struct TMiddleGroup : TGroup<IMiddleGroup> {
    TMiddleGroup(TModel& model, IMainGroup& owner, const tagGroupPlace& groupPlace, std::wstring_view groupName);

    IMainGroup& mainGroup;
    TGroups<IGroupAddresses, TGroupAddress, 255> groupAddresses;

    TGroupAddress& AddGroupAddress(SHORT nAddress, std::wstring_view groupName = {});

    STDMETHODIMP get_Parent(IMainGroup** pp) override { return Give(pp, &mainGroup); }
    STDMETHODIMP get_GroupAddresses(IGroupAddresses** pp) override { return Give(pp, &groupAddresses); }
};

struct TMainGroup : TGroup<IMainGroup> {
    TMainGroup(TModel& model, SHORT nAddress, std::wstring_view groupName);

    TGroups<IMiddleGroups, TMiddleGroup, 7> middleGroups;

    TMiddleGroup& AddMiddleGroup(SHORT nAddress, std::wstring_view groupName = {});

    STDMETHODIMP get_MiddleGroups(IMiddleGroups** pp) override { return Give(pp, &middleGroups); }
};

} // namespace standin
