#include "hostaccess/DazUToCdiConverter.h"
#include "hostaccess/LegacyObjectId.h"

LONG TDazUToCdiConverter::GetCOMId(const CComPtr<IUnknown>& spObject)
{
    TRACE_ENTRY();
    LONG lId = -1;
    return ReadId(spObject, "_spDomBaseObject", lId);
}

LONG TDazUToCdiConverter::GetParentDeviceId()
{
    TRACE_ENTRY();
    return m_lParentDeviceId > 0 ? m_lParentDeviceId : ReadId(m_spDevice, "spDevice", m_lParentDeviceId);
}

LONG TDazUToCdiConverter::GetParentProjectId()
{
    TRACE_ENTRY();
    if (m_lParentProjectId > 0)
        return m_lParentProjectId;

    CComPtr<IProject> spProject;
    const HRESULT hr = GetParentProject(spProject);
    PASS_UNLESS_OK(Tracer().Check(hr, LAZY_FORMAT("GetParentProject  hr = %ld", hr)));
    return ReadId(spProject, "spProject", m_lParentProjectId);
}

LONG TDazUToCdiConverter::GetApplicationProgramId()
{
    TRACE_ENTRY();
    if (m_lApplicationProgramId > 0)
        return m_lApplicationProgramId;

    CComPtr<IApplicationProgram> spApplicationProgram;
    const HRESULT hr = CALL_FOR_OBJECT(m_spDevice->get_ApplicationProgram, &spApplicationProgram);
    PASS_UNLESS_OK(Tracer().Check(hr, LAZY_FORMAT("m_spDevice->get_ApplicationProgram%ld", hr)));
    return ReadId(spApplicationProgram, "spApplicationProgram", m_lApplicationProgramId);
}

/// Returns the id and keeps it in `lId`. An HRESULT that is returned in its place is not kept.
LONG TDazUToCdiConverter::ReadId(const CComPtr<IUnknown>& spObject, const char* szName, LONG& lId, TSite site) const
{
    if (!spObject)
        return -1;

    CComPtr<IDomBaseObject> spDomBaseObject;
    if (const HRESULT hr = CALL_FOR_OBJECT(spObject.As, &spDomBaseObject); hr != S_OK)
        return Tracer().Check(hr, LAZY_FORMAT("%s->QueryInterface hr = %ld", szName, hr), site);
    lId = GetLegacyObjectId(spDomBaseObject.Get());
    return lId;
}
