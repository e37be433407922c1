#pragma once

// The events that the host reports to a data plug-in. Identifiers, method order and argument counts are the host's;
// the types of the arguments are assumed.

#include "platform/host/GroupModel.h"

struct IDataPluginDeviceEvent : IUnknown {
    /// The device was made from another device, from a template or, for null, by an undo.
    STDMETHOD(OnAddDevice)(IUnknown* pDevice, IUnknown* pCreatedFrom) = 0;
    STDMETHOD(OnDeleteDevice)(IUnknown* pDevice) = 0;
};
__CRT_UUID_DECL(IDataPluginDeviceEvent, 0x234EE21F, 0x1EAB, 0x49B8, 0xB0, 0x5D, 0x69, 0x4A, 0xF3, 0x4F, 0xB5, 0x1F)

struct IDataPluginDeviceGroupCommunicationEvent : IUnknown {
    STDMETHOD(OnAddAssociation)(IAssociation* pAssociation) = 0;
    STDMETHOD(OnDeleteAssociation)(IAssociation* pAssociation) = 0;
    STDMETHOD(OnAssociationSendChanged)(IUnknown* pObject, IUnknown* pOld, IUnknown* pNew) = 0;
    STDMETHOD(OnGroupAddressChanged)(IUnknown* pObject, IUnknown* pOld, IUnknown* pNew) = 0;
};
__CRT_UUID_DECL(IDataPluginDeviceGroupCommunicationEvent, 0x616145AD, 0xDF45, 0x4A6F, 0xA6, 0x6F, 0x2D, 0xE1, 0x51,
                0x00, 0xEB, 0x1E)

struct IDataPluginDeviceImportExportEvent : IUnknown {
    /// The array receives the names of the exported files, relative to the directory.
    STDMETHOD(OnExportDevice)(IUnknown* pDevice, BSTR format, BSTR directory, SAFEARRAY** ppFiles, void* pUnused) = 0;
    STDMETHOD(OnImportDevice)(IUnknown* pDevice, BSTR format, BSTR directory) = 0;
};
__CRT_UUID_DECL(IDataPluginDeviceImportExportEvent, 0xC7EF0080, 0x93A8, 0x4F08, 0x9A, 0xFF, 0xCA, 0x89, 0x46, 0xC8,
                0x74, 0x0D)
