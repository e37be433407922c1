#pragma once

// Projects, their areas and the areas' lines.

#include "platform/host/Dom.h"

struct IAreas;
struct IDevices;
struct ILines;
struct IMainGroups;
struct IProjects;

struct IProject : IDomBase {
    STDMETHOD(get_ParentCollection)(IProjects** ppProjects) = 0;
    STDMETHOD(get_Areas)(IAreas** ppAreas) = 0;
    STDMETHOD(get_Devices)(IDevices** ppDevices) = 0;
    STDMETHOD(get_MainGroups)(IMainGroups** ppMainGroups) = 0;
    STDMETHOD(get_Name)(BSTR* pName) = 0;
    STDMETHOD(get_Number)(BSTR* pNumber) = 0;
    STDMETHOD(get_ContractNumber)(BSTR* pNumber) = 0;
    STDMETHOD(get_Password)(BSTR* pPassword) = 0;
    STDMETHOD(get_BeginDate)(DATE* pDate) = 0;
    STDMETHOD(get_EndDate)(DATE* pDate) = 0;
    STDMETHOD(get_ConversionDate)(DATE* pDate) = 0;
    STDMETHOD(get_ImportDate)(DATE* pDate) = 0;
    STDMETHOD(get_StandardBCUKey)(VARIANT* pKey) = 0;
};
ASSUMED_INTERFACE_ID(IProject, 10)

struct IProjects : ICollectionOf<IProject> {};
ASSUMED_INTERFACE_ID(IProjects, 11)

struct IArea : IDomBase {
    STDMETHOD(get_Parent)(IProject** ppProject) = 0;
    STDMETHOD(get_ParentCollection)(IAreas** ppAreas) = 0;
    STDMETHOD(get_Lines)(ILines** ppLines) = 0;
    STDMETHOD(get_Name)(BSTR* pName) = 0;
    STDMETHOD(get_Address)(VARIANT* pAddress) = 0;
    STDMETHOD(get_Description)(BSTR* pDescription) = 0;
};
ASSUMED_INTERFACE_ID(IArea, 12)

struct IAreas : ICollectionOf<IArea> {};
ASSUMED_INTERFACE_ID(IAreas, 13)

struct ILine : IDomBase {
    STDMETHOD(get_Parent)(IArea** ppArea) = 0;
    STDMETHOD(get_ParentCollection)(ILines** ppLines) = 0;
    STDMETHOD(get_Area)(IArea** ppArea) = 0;
    STDMETHOD(get_Name)(BSTR* pName) = 0;
    STDMETHOD(get_Address)(VARIANT* pAddress) = 0;
    STDMETHOD(get_Description)(BSTR* pDescription) = 0;
};
ASSUMED_INTERFACE_ID(ILine, 14)

struct ILines : ICollectionOf<ILine> {};
ASSUMED_INTERFACE_ID(ILines, 15)
