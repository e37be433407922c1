#pragma once

// The three levels of a project's group addresses, and the links between group addresses and devices.

#include "platform/host/Dom.h"

struct IGroupAddresses;
struct IMiddleGroups;
struct IRefAssociations;

/// What the three levels have in common.
struct IGroupLevel : IDomBase {
    STDMETHOD(get_Name)(BSTR* pName) = 0;
    STDMETHOD(get_Address)(VARIANT* pAddress) = 0;
    STDMETHOD(get_Description)(BSTR* pDescription) = 0;
    STDMETHOD(get_PassThrough)(VARIANT_BOOL* pfPassThrough) = 0;
};

template <class TGroup>
struct IGroupCollectionOf : ICollectionOf<TGroup> {
    /// The address is a VT_I2.
    STDMETHOD(Add)(VARIANT address, BSTR name, TGroup** ppGroup) = 0;
};

struct IMainGroup : IGroupLevel {
    STDMETHOD(get_MiddleGroups)(IMiddleGroups** ppMiddleGroups) = 0;
};
ASSUMED_INTERFACE_ID(IMainGroup, 20)

struct IMainGroups : IGroupCollectionOf<IMainGroup> {};
ASSUMED_INTERFACE_ID(IMainGroups, 21)

struct IMiddleGroup : IGroupLevel {
    STDMETHOD(get_Parent)(IMainGroup** ppMainGroup) = 0;
    STDMETHOD(get_GroupAddresses)(IGroupAddresses** ppGroupAddresses) = 0;
};
ASSUMED_INTERFACE_ID(IMiddleGroup, 22)

struct IMiddleGroups : IGroupCollectionOf<IMiddleGroup> {};
ASSUMED_INTERFACE_ID(IMiddleGroups, 23)

struct IGroupAddress : IGroupLevel {
    STDMETHOD(get_Parent)(IMiddleGroup** ppMiddleGroup) = 0;
    STDMETHOD(get_Associations)(IRefAssociations** ppAssociations) = 0;
    STDMETHOD(get_Central)(VARIANT_BOOL* pfCentral) = 0;
};
ASSUMED_INTERFACE_ID(IGroupAddress, 24)

struct IGroupAddresses : IGroupCollectionOf<IGroupAddress> {};
ASSUMED_INTERFACE_ID(IGroupAddresses, 25)

struct IAssociation : IDomBase {
    STDMETHOD(get_Parent)(IDeviceCommunicationObject** ppObject) = 0;
    STDMETHOD(get_GroupAddress)(IGroupAddress** ppGroupAddress) = 0;
    STDMETHOD(get_Send)(VARIANT_BOOL* pfSend) = 0;
    STDMETHOD(put_Send)(VARIANT_BOOL fSend) = 0;
    STDMETHOD(get_Acknowledge)(VARIANT_BOOL* pfAcknowledge) = 0;
    STDMETHOD(Delete)() = 0;
};
ASSUMED_INTERFACE_ID(IAssociation, 26)

/// The links of one communication object.
struct IAssociations : ICollectionOf<IAssociation> {
    STDMETHOD(Add)(IGroupAddress* pGroupAddress, IAssociation** ppAssociation) = 0;
};
ASSUMED_INTERFACE_ID(IAssociations, 27)

/// The links to one group address, from whatever device.
struct IRefAssociations : ICollectionOf<IAssociation> {};
ASSUMED_INTERFACE_ID(IRefAssociations, 28)
