#pragma once

// The product data: an application program with the parameters and communication objects that it defines.

#include "platform/host/Dom.h"

struct ICommunicationObjects;

struct ICatalogEntry : IDomBase {};
ASSUMED_INTERFACE_ID(ICatalogEntry, 30)

/// What a device is made from when it is taken from the catalog.
struct IDeviceTemplate : IDomBase {};
__CRT_UUID_DECL(IDeviceTemplate, 0x571421B2, 0x3015, 0x11D5, 0xB4, 0x0D, 0x00, 0x10, 0x4B, 0x09, 0x1E, 0x6B)

struct IManufacturer : IDomBase {
    STDMETHOD(get_ID)(LONG* plId) = 0;
};
ASSUMED_INTERFACE_ID(IManufacturer, 31)

struct IMask : IDomBase {
    STDMETHOD(get_Version)(WORD* pwVersion) = 0;
};
ASSUMED_INTERFACE_ID(IMask, 32)

struct IApplicationProgram : IDomBase {
    STDMETHOD(get_Name)(BSTR* pName) = 0;
    STDMETHOD(get_Manufacturer)(IManufacturer** ppManufacturer) = 0;
    STDMETHOD(get_DeviceType)(LONG* plDeviceType) = 0;
    STDMETHOD(get_Version)(SHORT* pnVersion) = 0;
    STDMETHOD(get_Mask)(IMask** ppMask) = 0;
    STDMETHOD(get_CommunicationObjects)(ICommunicationObjects** ppObjects) = 0;
};
ASSUMED_INTERFACE_ID(IApplicationProgram, 33)

struct IParameterType : IDomBase {
    STDMETHOD(get_SizeInBits)(LONG* plSize) = 0;
};
ASSUMED_INTERFACE_ID(IParameterType, 34)

struct IUIParameter : IDomBase {
    STDMETHOD(get_Parent)(IApplicationProgram** ppProgram) = 0;
    STDMETHOD(get_ParentParameter)(IUIParameter** ppParameter) = 0;
    STDMETHOD(get_ParentParameterValue)(VARIANT* pValue) = 0;
    STDMETHOD(get_ParameterType)(IParameterType** ppType) = 0;
    STDMETHOD(get_Name)(BSTR* pName) = 0;
    STDMETHOD(get_Function)(BSTR* pFunction) = 0;
    STDMETHOD(get_Description)(BSTR* pDescription) = 0;
    STDMETHOD(get_DefaultValue)(VARIANT* pValue) = 0;
    STDMETHOD(get_UniqueNumber)(LONG* plNumber) = 0;
    STDMETHOD(get_DisplayOrder)(LONG* plOrder) = 0;
    STDMETHOD(get_LowAccess)(LONG* plLevel) = 0;
    STDMETHOD(get_HighAccess)(LONG* plLevel) = 0;
};
__CRT_UUID_DECL(IUIParameter, 0x571421CB, 0x3015, 0x11D5, 0xB4, 0x0D, 0x00, 0x10, 0x4B, 0x09, 0x1E, 0x6B)

/// What a program's communication object and a device's instance of it have in common.
struct ICommunicationSettings : IDomBase {
    STDMETHOD(get_TransmissionPriority)(LONG* plPriority) = 0;
    STDMETHOD(get_CommunicationEnabled)(VARIANT_BOOL* pfEnabled) = 0;
    STDMETHOD(get_ReadEnabled)(VARIANT_BOOL* pfEnabled) = 0;
    STDMETHOD(get_WriteEnabled)(VARIANT_BOOL* pfEnabled) = 0;
    STDMETHOD(get_TransmissionEnabled)(VARIANT_BOOL* pfEnabled) = 0;
    STDMETHOD(get_UpdateEnabled)(VARIANT_BOOL* pfEnabled) = 0;
};

struct ICommunicationObject : ICommunicationSettings {
    STDMETHOD(get_ParentParameter)(IUIParameter** ppParameter) = 0;
    STDMETHOD(get_Name)(BSTR* pName) = 0;
    STDMETHOD(get_Function)(BSTR* pFunction) = 0;
    STDMETHOD(get_Description)(BSTR* pDescription) = 0;
    STDMETHOD(get_Address)(VARIANT* pAddress) = 0;
    STDMETHOD(get_Number)(SHORT* pnNumber) = 0;
    STDMETHOD(get_Length)(SHORT* pnLength) = 0;
    STDMETHOD(get_UniqueNumber)(LONG* plNumber) = 0;
};
__CRT_UUID_DECL(ICommunicationObject, 0x571421C8, 0x3015, 0x11D5, 0xB4, 0x0D, 0x00, 0x10, 0x4B, 0x09, 0x1E, 0x6B)

struct ICommunicationObjects : ICollectionOf<ICommunicationObject> {};
ASSUMED_INTERFACE_ID(ICommunicationObjects, 35)
