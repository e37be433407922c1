#pragma once

// Writes and removes the registry entries of this module's classes and type library.

#include <objbase.h>

struct tagClassDescription {
    const CLSID& clsid;
    const char* szProgId;
    const char* szDescription;
    const char* szThreadModel;
};

/// Both do nothing and fail unless the module's type library declares the class.
HRESULT RegisterComClass(const tagClassDescription& description);
HRESULT UnregisterComClass(const tagClassDescription& description);

/// Registers the type library under the module's full path, with the module's folder as its help folder.
HRESULT RegisterModuleTypeLibrary();
