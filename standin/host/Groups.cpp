#include "standin/host/Groups.h"

namespace standin {

TAssociation::TAssociation(TModel& model, IDeviceCommunicationObject& object, std::vector<TAssociation*>& siblings,
                           TGroupAddress& target)
    : TNode(model),
      groupAddress(target),
      fSend(siblings.empty() ? VARIANT_TRUE : VARIANT_FALSE),
      m_Object(object),
      m_Siblings(siblings)
{
    groupAddress.associations.items.push_back(this);
}

STDMETHODIMP TAssociation::get_GroupAddress(IGroupAddress** pp)
{
    return Give(pp, &groupAddress);
}

STDMETHODIMP TAssociation::Delete()
{
    return Serve([&] {
        std::erase(m_Siblings, this);
        std::erase(groupAddress.associations.items, this);
        BecomeZombie();
        return S_OK;
    });
}

TGroupAddress::TGroupAddress(TModel& model, IMiddleGroup& owner, const tagGroupPlace& groupPlace,
                             std::wstring_view groupName)
    : TGroup(model, groupPlace, groupName), middleGroup(owner)
{
}

TMiddleGroup::TMiddleGroup(TModel& model, IMainGroup& owner, const tagGroupPlace& groupPlace,
                           std::wstring_view groupName)
    : TGroup(model, groupPlace, groupName),
      mainGroup(owner),
      groupAddresses(model, std::bind_front(&TMiddleGroup::AddGroupAddress, this))
{
}

TGroupAddress& TMiddleGroup::AddGroupAddress(SHORT nAddress, std::wstring_view groupName)
{
    return groupAddresses.Append(*this, place.Below(nAddress), groupName);
}

TMainGroup::TMainGroup(TModel& model, SHORT nAddress, std::wstring_view groupName)
    : TGroup(model, {nAddress, std::to_wstring(nAddress)}, groupName),
      middleGroups(model, std::bind_front(&TMainGroup::AddMiddleGroup, this))
{
}

TMiddleGroup& TMainGroup::AddMiddleGroup(SHORT nAddress, std::wstring_view groupName)
{
    return middleGroups.Append(*this, place.Below(nAddress), groupName);
}

} // namespace standin
