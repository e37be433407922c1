#pragma once

#include "foundation/Tracer.h"
#include "hostaccess/IdManager.h"
#include "hostaccess/Items.h"
#include "protocol/Results.h"

/// Shows the host's project the way the DAL sees it, starting from the device of one CDI call: objects are found by
/// id (DAL_ONE) or handed out one after the other (DAL_FIRST, DAL_NEXT).
///
/// An operation answers S_OK with the object in its first argument, S_FALSE for an unknown id or at the end of a walk,
/// E_INVALIDARG for another access mode, and otherwise what the host answered. A failure undoes nothing.
///
/// The converters of one call share the id database, the managers and the device's parameter collection, with the
/// cursors in them. Caches, walk positions and loaded flags are each converter's own.
class TDazUToCdiConverter {
public:
    /// Neither this nor the destructor touches the three shared objects, so their owner may build them afterwards.
    TDazUToCdiConverter(const CDazuLogging* pLog, bool bLog, CComPtr<IDevice> spDevice, TIdManager& idManager,
                        TCommObjManagers& commObjManagers, CComPtr<IDeviceParameters>& spDevParameterCollection);
    TDazUToCdiConverter(const TDazUToCdiConverter&) = delete;
    TDazUToCdiConverter& operator=(const TDazUToCdiConverter&) = delete;
    virtual ~TDazUToCdiConverter();

    /// Has the main groups, and nothing else, fetched again on their next use.
    void ResetLoadedFlags();

    // Ids.cpp. An id is -1 when the host gives none, and the host's HRESULT when the object cannot be asked for it.
    LONG GetCOMId(const CComPtr<IUnknown>& spObject);
    LONG GetParentDeviceId();
    LONG GetParentProjectId();
    LONG GetApplicationProgramId();

    // Topology.cpp. By id, only the device's own object and its siblings are found.
    HRESULT GetParentLine(CComPtr<ILine>& spLine);
    HRESULT GetParentArea(CComPtr<IArea>& spArea);
    HRESULT GetParentProject(CComPtr<IProject>& spProject);
    HRESULT GetProject(CComPtr<IProject>& spFound, LONG lProjectId, int nAccess);
    HRESULT GetArea(CComPtr<IArea>& spFound, LONG lAreaId, LONG lProjectId, int nAccess);
    HRESULT GetLine(CComPtr<ILine>& spFound, LONG lLineId, LONG lAreaId, int nAccess);

    // Devices.cpp
    HRESULT GetDeviceFromId(CComPtr<IDevice>& spFound, LONG lDeviceId);

    // Groups.cpp. The groups are always those of the device's project; a sub group is a group address.
    HRESULT GetMainGroup(CComPtr<IMainGroup>& spFound, LONG lMainGroupId, LONG lProjectId, int nAccess);
    HRESULT GetMainGroupFromId(CComPtr<IMainGroup>& spFound, LONG lMainGroupId);
    HRESULT GetMiddleGroup(CComPtr<IMiddleGroup>& spFound, LONG lMiddleGroupId, LONG lMainGroupId, int nAccess);
    HRESULT GetMiddleGroupFromId(CComPtr<IMiddleGroup>& spFound, LONG lMiddleGroupId);
    HRESULT GetSubGroup(CComPtr<IGroupAddress>& spFound, LONG lSubGroupId, LONG lMiddleGroupId, int nAccess);
    HRESULT GetSubGroupFromId(CComPtr<IGroupAddress>& spFound, LONG lSubGroupId);

    // DeviceObjects.cpp. The walk covers the call's device in ascending order of id.
    HRESULT GetDeviceCommunicationObject(CComPtr<IDeviceCommunicationObject>& spFound, LONG lObjectId, int nAccess);
    HRESULT GetDeviceCommunicationObjectFromId(CComPtr<IDeviceCommunicationObject>& spFound, LONG lObjectId);
    bool IsDevCommObjectFromDevice(LONG lObjectId, LONG lDeviceId);

    // ProgramObjects.cpp. The walk covers the objects of one parameter in ascending order of id.
    HRESULT GetCommunicationObject(CComPtr<ICommunicationObject>& spFound, LONG lObjectId, LONG lParameterId,
                                   int nAccess);
    HRESULT GetCommunicationObjectFromId(CComPtr<ICommunicationObject>& spFound, LONG lObjectId);

    // DeviceParameters.cpp. The walk covers the call's device, whichever device of its project is named.
    HRESULT GetDeviceParameter(CComPtr<IDeviceParameter>& spFound, tagRecDeviceParameter& rec, LONG lDeviceParameterId,
                               LONG lDeviceId, int nAccess);
    HRESULT GetDeviceParameterFromId(CComPtr<IDeviceParameter>& spFound, tagRecDeviceParameter& rec,
                                     LONG lDeviceParameterId);

    // ProgramParameters.cpp. There is no walk.
    HRESULT GetParameter(CComPtr<IUIParameter>& spFound, tagRecUIParameter& rec, LONG lParameterId,
                         LONG lParameterTypeId, LONG lProgramId, int nAccess);
    HRESULT GetParameterFromId(CComPtr<IUIParameter>& spFound, tagRecUIParameter& rec, LONG lParameterId);

    // Associations.cpp. A sub group and an object together name their link, whatever the access mode; either alone
    // names the links to walk. An id counts as given when it is above 0.
    HRESULT GetAssociation(CComPtr<IAssociation>& spFound, LONG lSubGroupToObjectId, LONG lSubGroupId,
                           LONG lDeviceObjectId, int nAccess);

protected:
    const TTracer& Tracer() const { return m_Tracer; }

    /// Logs the reason, a text or what makes it (as for `TTracer::Check`), and answers E_INVALIDARG.
    template <class TReason>
    HRESULT Refuse(const TReason& reason, TSite site = {}) const
    {
        return Tracer().Check(E_INVALIDARG, reason, site);
    }

    /// `GetDeviceCommunicationObjectFromId`, with a line that names the id when it does not answer S_OK.
    HRESULT GetObjectToChange(CComPtr<IDeviceCommunicationObject>& spFound, LONG lObjectId, TSite site = {});

    const CComPtr<IDevice> m_spDevice;
    TIdManager& m_RefIdManager;

private:
    // A helper that takes a site does part of its caller's work and logs under the caller's name.

    // DazUToCdiConverter.cpp
    HRESULT RefuseAccess(int nAccess, TSite site = {}) const;
    HRESULT MovePosition(LONG& nIndex, int nAccess, TSite site = {}) const;
    HRESULT ContinueIndexWalk(const char* szCallText, const std::function<HRESULT()>& next, TSite site = {}) const;

    // Ids.cpp
    LONG ReadId(const CComPtr<IUnknown>& spObject, const char* szName, LONG& lId, TSite site = {}) const;

    /// The visit that ends a scan with the first object of that id.
    template <class TObject>
    TVisitor<TObject> WithId(LONG lId, CComPtr<TObject>& spFound);

    // ObjectPaths.cpp
    HRESULT StorePathsOf(const CComPtr<IAssociation>& spAssociation, TSite site);
    void AddObjectPath(LONG lId, const WideString& path);
    const WideString* FindObjectPath(LONG lId) const;
    CComPtr<IDomBase> FindObjectByPath(LONG lId) const;

    // Topology.cpp
    template <class TCollection, class TObject>
    HRESULT FindAmongSiblings(CComPtr<TObject>& spFound, LONG lId, const CComPtr<TObject>& spOwn, const char* szOwnName,
                              const char* szCollectionName, TSite site = {});

    // Devices.cpp
    HRESULT GetDeviceFromIdInProject(CComPtr<IDevice>& spFound, const CComPtr<IProject>& spProject, LONG lDeviceId);
    HRESULT FindDeviceInAllProjects(CComPtr<IDevice>& spFound, LONG lDeviceId, TSite site = {});

    // Groups.cpp
    HRESULT LoadMainGroups();
    HRESULT NeedMainGroups(TSite site = {});
    HRESULT LoadGroupAddresses();
    HRESULT FileMiddleGroup(const CComPtr<IMiddleGroup>& spMiddleGroup, TSite site = {});

    // DeviceObjects.cpp
    HRESULT LoadDeviceComunicationObjects();
    HRESULT NeedDevComObjects(TSite site = {});
    HRESULT LoadAllDeviceCommunicationObjectFromDevice();

    // ProgramObjects.cpp
    HRESULT LoadAllCommunicationObjects();
    TCommObjManager& GetCommObjManagerFromParamterId(LONG lParameterId);

    // DeviceParameters.cpp
    HRESULT NeedDevParameterCollection(TSite site = {});
    HRESULT LoadDeviceParameters(TSite site = {});
    HRESULT RequireDeviceOfProject(LONG lDeviceId, TSite site = {});

    // ProgramParameters.cpp
    HRESULT LoadAllParameters();

    // AssociationLoads.cpp
    HRESULT LoadDeviceAssociations();
    HRESULT IndexAssociationsOf(const CComPtr<IDeviceCommunicationObject>& spDevComObj, TSite site = {});
    HRESULT LoadAssociationFromId(CComPtr<IAssociation>& spFound, LONG lAssociationId);
    HRESULT FileOwnAssociations(TSite site = {});
    LONG FileAssociation(const CComPtr<IAssociation>& spAssociation);
    TVisitor<IDeviceCommunicationObject> InVisibleAssociations(const TVisitor<IAssociation>& visit,
                                                               TSite site = {}) const;
    HRESULT GetVisibleAssociations(const CComPtr<IDeviceCommunicationObject>& spDevComObj,
                                   CComPtr<IAssociations>& spAssociations, TSite site) const;

    // Associations.cpp
    HRESULT FindLink(CComPtr<IAssociation>& spFound, LONG lSubGroupId, LONG lDeviceObjectId, TSite site = {});
    HRESULT FindLinkInHost(const TVisitor<IAssociation>& visit, LONG lDeviceObjectId, TSite site);
    HRESULT WalkOwnLinks(CComPtr<IAssociation>& spFound, LONG lDeviceObjectId, int nAccess, TSite site = {});
    HRESULT WalkForeignLinks(CComPtr<IAssociation>& spFound, LONG lDeviceObjectId, TSite site = {});
    HRESULT WalkSubGroupLinks(CComPtr<IAssociation>& spFound, LONG lSubGroupId, TSite site = {});
    HRESULT GetLinkedObject(CComPtr<IDeviceCommunicationObject>& spDevComObj, LONG lDeviceObjectId, TSite site);

    const TTracer m_Tracer;
    TCommObjManagers& m_pCommObjManagers;
    CComPtr<IDeviceParameters>& m_spParentDevParameterCollection;

    CComPtr<ILine> m_spLine;
    CComPtr<IArea> m_spArea;
    CComPtr<IProject> m_spProject;
    CComPtr<IMainGroups> m_spMainGroups;
    CComPtr<IDeviceCommunicationObjects> m_spDevComObjects;

    /// The host's paths of the objects and devices that were met through the links of a sub group.
    std::map<LONG, WideString> m_mapObjectPath;

    // Known once they are above 0.
    LONG m_lParentDeviceId = 0;
    LONG m_lParentProjectId = 0;
    LONG m_lApplicationProgramId = 0;

    // The 0-based index of what each walk handed out last.
    LONG m_nMainGroupIndex = 0;
    LONG m_nMiddleGroupIndex = 0;
    LONG m_nProjectIndex = 0;
    LONG m_nLineIndex = 0;
    LONG m_nAreaIndex = 0;
    LONG m_nDeviceParameterIndex = 0;
    LONG m_nAssociationIndex = 0;

    bool m_bParametersLoaded = false;
    bool m_bDeviceParametersLoaded = false;
    bool m_bCommunicationObjectsLoaded = false;
    bool m_bDeviceAssociationsLoaded = false;
    bool m_bDevComObjectsLoaded = false;
    bool m_bGroupAddressesLoaded = false;
    bool m_bMainGroupsLoaded = false;
};

template <class TObject>
TVisitor<TObject> TDazUToCdiConverter::WithId(LONG lId, CComPtr<TObject>& spFound)
{
    return [this, lId, &spFound](const CComPtr<TObject>& spObject) -> TOutcome {
        if (GetCOMId(spObject) != lId)
            return GoOn;
        spFound = spObject;
        return S_OK;
    };
}
