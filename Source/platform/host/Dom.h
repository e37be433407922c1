#pragma once

// What all objects of the host's model have in common, and the ways to find one of them.

#include "platform/host/AssumedId.h"

#include <oleauto.h>

struct ICommunicationObject;
struct IDevice;
struct IDeviceCommunicationObject;
struct IUIParameter;

/// Any object of the model.
struct IDomBase : IDispatch {};
ASSUMED_INTERFACE_ID(IDomBase, 1)

/// Offered by every object that can have an id.
struct IDomBaseObject : IDomBase {};
__CRT_UUID_DECL(IDomBaseObject, 0x6039BD3C, 0xA8AC, 0x11D4, 0xB3, 0x6F, 0x00, 0x10, 0x4B, 0x09, 0x1E, 0x6B)

struct ILegacyObjectId : IUnknown {
    /// Only the id is of use to us, but the object that comes with it has to be released. Names assumed, and so is
    /// the slot: the first method after those of IUnknown. Two further methods may come before it.
    STDMETHOD(GetLegacyId)(IUnknown** ppContext, LONG* plKind, LONG* plId) = 0;
};
__CRT_UUID_DECL(ILegacyObjectId, 0x49278898, 0xA987, 0x11D4, 0xB3, 0x71, 0x00, 0x10, 0x4B, 0x09, 0x1E, 0x6B)

/// What every collection offers. A position is a VT_I4 and starts at 1.
template <class TItem>
struct ICollectionOf : IDomBase {
    using TElement = TItem;

    STDMETHOD(get_Count)(LONG* plCount) = 0;
    STDMETHOD(get_Item)(VARIANT position, TItem** ppItem) = 0;
};

struct IDomRoot : IDomBase {
    /// Takes a path that `get_Path` gave. Name assumed.
    STDMETHOD(GetObjectFromPath)(BSTR path, IDomBase** ppObject) = 0;
};
ASSUMED_INTERFACE_ID(IDomRoot, 2)

/// Offered by the root, though not by that of every host.
struct ILegacyEtsObjectLocator : IUnknown {
    /// The context is always null. Name assumed.
    STDMETHOD(LocateObject)(IUnknown* pContext, REFGUID kind, LONG lId, REFIID iid, void** ppObject) = 0;
};
__CRT_UUID_DECL(ILegacyEtsObjectLocator, 0x97758936, 0x2E21, 0x45D6, 0x96, 0x92, 0x9E, 0xA0, 0x60, 0x34, 0xA9, 0x9C)

constexpr GUID ObjectKindId(DWORD dwFirst)
{
    return {dwFirst, 0x3015, 0x11D5, {0xB4, 0x0D, 0x00, 0x10, 0x4B, 0x09, 0x1E, 0x6B}};
}

/// `value` is the kind under which the locator knows the objects of an interface.
template <class TInterface>
struct TObjectKind;

template <>
struct TObjectKind<IDevice> {
    static constexpr GUID value = ObjectKindId(0x5714220B);
};

template <>
struct TObjectKind<IDeviceCommunicationObject> {
    static constexpr GUID value = ObjectKindId(0x5714220C);
};

template <>
struct TObjectKind<ICommunicationObject> {
    static constexpr GUID value = ObjectKindId(0x57142230);
};

template <>
struct TObjectKind<IUIParameter> {
    static constexpr GUID value = ObjectKindId(0x57142233);
};
