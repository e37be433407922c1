#include "hostaccess/DazUToCdiConverter.h"

HRESULT TDazUToCdiConverter::GetParentLine(CComPtr<ILine>& spLine)
{
    TRACE_ENTRY();
    if (!m_spLine)
        RETURN_UNLESS_OK(m_spDevice->get_Line, &m_spLine);
    spLine = m_spLine;
    return S_OK;
}

HRESULT TDazUToCdiConverter::GetParentArea(CComPtr<IArea>& spArea)
{
    TRACE_ENTRY();
    if (!m_spArea) {
        CComPtr<ILine> spLine;
        RETURN_UNLESS_OK(GetParentLine, spLine);
        RETURN_UNLESS_OK(spLine->get_Area, &m_spArea);
    }
    spArea = m_spArea;
    return S_OK;
}

HRESULT TDazUToCdiConverter::GetParentProject(CComPtr<IProject>& spProject)
{
    TRACE_ENTRY();
    if (!m_spProject)
        RETURN_UNLESS_OK(m_spDevice->get_Project, &m_spProject);
    spProject = m_spProject;
    return S_OK;
}

/// Tries the device's own object before the collection that holds it. The two names are the log's.
template <class TCollection, class TObject>
HRESULT TDazUToCdiConverter::FindAmongSiblings(CComPtr<TObject>& spFound, LONG lId, const CComPtr<TObject>& spOwn,
                                               const char* szOwnName, const char* szCollectionName, TSite site)
{
    const TVisitor<TObject> withId = WithId(lId, spFound);
    if (const TOutcome outcome = withId(spOwn))
        return *outcome;

    CComPtr<TCollection> spSiblings;
    const HRESULT hr = CALL_FOR_OBJECT(spOwn->get_ParentCollection, &spSiblings);
    PASS_UNLESS_OK(Tracer().Check(hr, LAZY_FORMAT("%s->get_ParentCollection", szOwnName), site));
    return TItems(Tracer(), spSiblings, szCollectionName, site).Find(withId);
}

HRESULT TDazUToCdiConverter::GetProject(CComPtr<IProject>& spFound, LONG lProjectId, int nAccess)
{
    CComPtr<IProject> spProject;
    RETURN_UNLESS_OK(m_spDevice->get_Parent, &spProject);
    if (nAccess == DAL_ONE)
        return FindAmongSiblings<IProjects>(spFound, lProjectId, spProject, "spDeviceProject", "spProjectCollection");

    PASS_UNLESS_OK(MovePosition(m_nProjectIndex, nAccess));
    CComPtr<IProjects> spProjectCollection;
    RETURN_UNLESS_OK(spProject->get_ParentCollection, &spProjectCollection);
    return ITEMS_OF(spProjectCollection).GetAt(m_nProjectIndex, spFound);
}

HRESULT TDazUToCdiConverter::GetArea(CComPtr<IArea>& spFound, LONG lAreaId, LONG lProjectId, int nAccess)
{
    CComPtr<IArea> spOwnArea;
    RETURN_UNLESS_OK(GetParentArea, spOwnArea);
    if (nAccess == DAL_ONE)
        return FindAmongSiblings<IAreas>(spFound, lAreaId, spOwnArea, "spArea", "spAreaCollection");

    PASS_UNLESS_OK(MovePosition(m_nAreaIndex, nAccess));
    CComPtr<IProject> spProject;
    CComPtr<IAreas> spAreaCollection;
    RETURN_UNLESS_OK(GetProject, spProject, lProjectId, DAL_ONE);
    RETURN_UNLESS_OK(spProject->get_Areas, &spAreaCollection);
    return ITEMS_OF(spAreaCollection).GetAt(m_nAreaIndex, spFound);
}

HRESULT TDazUToCdiConverter::GetLine(CComPtr<ILine>& spFound, LONG lLineId, LONG lAreaId, int nAccess)
{
    CComPtr<ILine> spOwnLine;
    RETURN_UNLESS_OK(GetParentLine, spOwnLine);
    if (nAccess == DAL_ONE)
        return FindAmongSiblings<ILines>(spFound, lLineId, spOwnLine, "spLine", "spLineCollection");

    PASS_UNLESS_OK(MovePosition(m_nLineIndex, nAccess));
    CComPtr<IArea> spArea;
    CComPtr<ILines> spLineCollection;
    RETURN_UNLESS_OK(GetArea, spArea, lAreaId, -1, DAL_ONE);
    RETURN_UNLESS_OK(spArea->get_Lines, &spLineCollection);
    return ITEMS_OF(spLineCollection).GetAt(m_nLineIndex, spFound);
}
