#include "hostaccess/IdManager.h"

void TIdManager::RemoveAssociation(LONG lId)
{
    Table<IAssociation>().Remove(lId);
}

HRESULT TIdManager::First(CComPtr<IDeviceCommunicationObject>& sp)
{
    return Table<IDeviceCommunicationObject>().First(sp);
}

HRESULT TIdManager::Next(CComPtr<IDeviceCommunicationObject>& sp)
{
    return Table<IDeviceCommunicationObject>().Next(sp);
}

TDazuIdDb<IDeviceCommunicationObject>::TBookmark TIdManager::BookmarkDevCommObj()
{
    return Table<IDeviceCommunicationObject>().Bookmark();
}

void TIdManager::AddAssociationSubGroup(LONG lSubGroupId, const CComPtr<IAssociation>& sp)
{
    m_AssociationsOfSubGroup.Add(lSubGroupId, sp);
}

void TIdManager::RemoveAssociationSubGroup(LONG lSubGroupId, const CComPtr<IAssociation>& sp)
{
    m_AssociationsOfSubGroup.Remove(lSubGroupId, sp);
}

void TIdManager::AddAssociationDevCommObj(LONG lDeviceObjectId, const CComPtr<IAssociation>& sp)
{
    m_AssociationsOfDevCommObj.Add(lDeviceObjectId, sp);
}

void TIdManager::RemoveAssociationDevCommObj(LONG lDeviceObjectId, const CComPtr<IAssociation>& sp)
{
    m_AssociationsOfDevCommObj.Remove(lDeviceObjectId, sp);
}

HRESULT TIdManager::FirstAssociationDevCommObj(LONG lDeviceObjectId, CComPtr<IAssociation>& sp)
{
    return m_AssociationsOfDevCommObj.First(lDeviceObjectId, sp);
}

HRESULT TIdManager::NextAssociationDevCommObj(LONG lDeviceObjectId, CComPtr<IAssociation>& sp)
{
    return m_AssociationsOfDevCommObj.Next(lDeviceObjectId, sp);
}

void TIdManager::AddSubGroupToMiddleGroup(LONG lMiddleGroupId, const CComPtr<IGroupAddress>& sp)
{
    m_SubGroupsOfMiddleGroup.Add(lMiddleGroupId, sp);
}

HRESULT TIdManager::FirstSubGroupFromMiddleGroup(LONG lMiddleGroupId, CComPtr<IGroupAddress>& sp)
{
    return m_SubGroupsOfMiddleGroup.First(lMiddleGroupId, sp);
}

HRESULT TIdManager::NextSubGroupFromMiddleGroup(LONG lMiddleGroupId, CComPtr<IGroupAddress>& sp)
{
    return m_SubGroupsOfMiddleGroup.Next(lMiddleGroupId, sp);
}
