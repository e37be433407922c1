#pragma once

// A device of a project, with its own parameter values and communication objects.

#include "platform/host/GroupModel.h"
#include "platform/host/ProgramModel.h"
#include "platform/host/TopologyModel.h"

struct IDeviceCommunicationObjects;
struct IDeviceParameters;

struct IDevice : IDomBase {
    STDMETHOD(get_Parent)(IProject** ppProject) = 0;
    STDMETHOD(get_ParentCollection)(IDevices** ppDevices) = 0;
    STDMETHOD(get_DomRoot)(IDomRoot** ppRoot) = 0;
    STDMETHOD(get_Path)(IDomRoot* pRoot, BSTR* pPath) = 0;
    STDMETHOD(get_Project)(IProject** ppProject) = 0;
    STDMETHOD(get_Line)(ILine** ppLine) = 0;
    STDMETHOD(get_CatalogEntry)(ICatalogEntry** ppEntry) = 0;
    STDMETHOD(get_ApplicationProgram)(IApplicationProgram** ppProgram) = 0;
    STDMETHOD(get_DeviceParameters)(IDeviceParameters** ppParameters) = 0;
    STDMETHOD(get_DeviceCommunicationObjects)(IDeviceCommunicationObjects** ppObjects) = 0;
    STDMETHOD(get_Address)(VARIANT* pAddress) = 0;

    // Of the physical address we know only that it stands two places behind the designation number.
    STDMETHOD(get_DesignationNumber)(LONG* plNumber) = 0;
    STDMETHOD(get_BCUKey)(VARIANT* pKey) = 0;
    STDMETHOD(get_PhysicalAddress)(VARIANT* pAddress) = 0;

    // Of the two texts we know only that they stand three and two places ahead of the program name.
    STDMETHOD(get_Text1)(BSTR* pText) = 0;
    STDMETHOD(get_Text2)(BSTR* pText) = 0;
    STDMETHOD(get_Description)(BSTR* pDescription) = 0;
    STDMETHOD(get_ProgramName)(BSTR* pName) = 0;
};
__CRT_UUID_DECL(IDevice, 0x571421A3, 0x3015, 0x11D5, 0xB4, 0x0D, 0x00, 0x10, 0x4B, 0x09, 0x1E, 0x6B)

struct IDevices : ICollectionOf<IDevice> {};
ASSUMED_INTERFACE_ID(IDevices, 40)

/// Named values that the host keeps with a device. The order of the methods is the host's.
struct IDeviceExtData : IUnknown {
    STDMETHOD(ReadExtData)(BSTR name, VARIANT* pValue) = 0;
    STDMETHOD(WriteExtData)(BSTR name, VARIANT value) = 0;
};
__CRT_UUID_DECL(IDeviceExtData, 0x04DDED34, 0x8EB1, 0x4FF0, 0xB0, 0x4F, 0xDF, 0xE8, 0x1A, 0x84, 0x2B, 0x7E)

struct IDeviceParameter : IDomBase {
    STDMETHOD(get_Parent)(IDevice** ppDevice) = 0;
    STDMETHOD(get_Parameter)(IUIParameter** ppParameter) = 0;
    STDMETHOD(get_Visible)(VARIANT_BOOL* pfVisible) = 0;
    STDMETHOD(get_Value)(VARIANT* pValue) = 0;
    STDMETHOD(put_Value)(VARIANT value) = 0;
};
ASSUMED_INTERFACE_ID(IDeviceParameter, 41)

struct IDeviceParameters : ICollectionOf<IDeviceParameter> {};
ASSUMED_INTERFACE_ID(IDeviceParameters, 42)

struct IDeviceCommunicationObject : ICommunicationSettings {
    STDMETHOD(get_Parent)(IDevice** ppDevice) = 0;
    STDMETHOD(get_Path)(IDomRoot* pRoot, BSTR* pPath) = 0;
    STDMETHOD(get_Visible)(VARIANT_BOOL* pfVisible) = 0;
    STDMETHOD(get_Associations)(IAssociations** ppAssociations) = 0;
    STDMETHOD(get_AssociationsText)(BSTR* pText) = 0;
    STDMETHOD(get_CommunicationObject)(ICommunicationObject** ppObject) = 0;
    STDMETHOD(get_CommunicationObjectNumber)(SHORT* pnNumber) = 0;
    STDMETHOD(get_CommunicationObjectLength)(SHORT* pnLength) = 0;
    STDMETHOD(put_CommunicationEnabled)(VARIANT_BOOL fEnabled) = 0;
    STDMETHOD(put_ReadEnabled)(VARIANT_BOOL fEnabled) = 0;
    STDMETHOD(put_WriteEnabled)(VARIANT_BOOL fEnabled) = 0;
    STDMETHOD(put_TransmissionEnabled)(VARIANT_BOOL fEnabled) = 0;
    STDMETHOD(put_UpdateEnabled)(VARIANT_BOOL fEnabled) = 0;
    STDMETHOD(put_Name)(BSTR name) = 0;
};
__CRT_UUID_DECL(IDeviceCommunicationObject, 0x571421A4, 0x3015, 0x11D5, 0xB4, 0x0D, 0x00, 0x10, 0x4B, 0x09, 0x1E, 0x6B)

struct IDeviceCommunicationObjects : ICollectionOf<IDeviceCommunicationObject> {};
ASSUMED_INTERFACE_ID(IDeviceCommunicationObjects, 43)
