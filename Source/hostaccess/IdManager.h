#pragma once

#include "hostaccess/DazuIdDb.h"
#include "hostaccess/DazuIdDbMulti.h"
#include "platform/host/ObjectModel.h"

#include <tuple>

/// What is known around a parameter of the application program; empty until the parameter has been read.
struct tagRecUIParameter {
    CComPtr<IApplicationProgram> spApplicationProgram;
    CComPtr<IUIParameter> spUIParameter; ///< The parent parameter.
    CComPtr<IParameterType> spParameterType;
};

/// What is known around a parameter of a device; empty until the parameter has been read.
struct tagRecDeviceParameter {
    CComPtr<IDevice> spDevice;
    CComPtr<IUIParameter> spUIParameter;
};

/// The application program's communication objects that belong to one parameter.
using TCommObjManager = TDazuIdDb<ICommunicationObject>;

/// The manager of each parameter, by the parameter's id.
using TCommObjManagers = std::map<LONG, TCommObjManager>;

/// The id database of one CDI call: finds a host object again by the id that the client was given.
///
/// The type of the object chooses the table. The two kinds of parameters are filed and found with their record.
class TIdManager {
public:
    template <class TObject, class... TRecord>
    void Set(LONG lId, const CComPtr<TObject>& sp, const TRecord&... rec)
    {
        Table<TObject, TRecord...>().Set(lId, sp, rec...);
    }

    template <class TObject, class... TRecord>
    HRESULT Get(LONG lId, CComPtr<TObject>& sp, TRecord&... rec)
    {
        return Table<TObject, TRecord...>().Get(lId, sp, rec...);
    }

    void RemoveAssociation(LONG lId);

    HRESULT First(CComPtr<IDeviceCommunicationObject>& sp);
    HRESULT Next(CComPtr<IDeviceCommunicationObject>& sp);
    TDazuIdDb<IDeviceCommunicationObject>::TBookmark BookmarkDevCommObj();

    void AddAssociationSubGroup(LONG lSubGroupId, const CComPtr<IAssociation>& sp);
    void RemoveAssociationSubGroup(LONG lSubGroupId, const CComPtr<IAssociation>& sp);

    void AddAssociationDevCommObj(LONG lDeviceObjectId, const CComPtr<IAssociation>& sp);
    void RemoveAssociationDevCommObj(LONG lDeviceObjectId, const CComPtr<IAssociation>& sp);
    HRESULT FirstAssociationDevCommObj(LONG lDeviceObjectId, CComPtr<IAssociation>& sp);
    HRESULT NextAssociationDevCommObj(LONG lDeviceObjectId, CComPtr<IAssociation>& sp);

    void AddSubGroupToMiddleGroup(LONG lMiddleGroupId, const CComPtr<IGroupAddress>& sp);
    HRESULT FirstSubGroupFromMiddleGroup(LONG lMiddleGroupId, CComPtr<IGroupAddress>& sp);
    HRESULT NextSubGroupFromMiddleGroup(LONG lMiddleGroupId, CComPtr<IGroupAddress>& sp);

private:
    template <class TObject, class TRecord = tagRecDummy>
    TDazuIdDb<TObject, TRecord>& Table()
    {
        return std::get<TDazuIdDb<TObject, TRecord>>(m_Tables);
    }

    std::tuple<TDazuIdDb<IUIParameter, tagRecUIParameter>, TDazuIdDb<IDeviceParameter, tagRecDeviceParameter>,
               TDazuIdDb<IAssociation>, TDazuIdDb<IDeviceCommunicationObject>, TDazuIdDb<IGroupAddress>,
               TDazuIdDb<IMiddleGroup>>
        m_Tables;
    TDazuIdDbMulti<IAssociation> m_AssociationsOfSubGroup;
    TDazuIdDbMulti<IAssociation> m_AssociationsOfDevCommObj;
    TDazuIdDbMulti<IGroupAddress> m_SubGroupsOfMiddleGroup;
};
