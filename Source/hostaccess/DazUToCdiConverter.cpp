#include "hostaccess/DazUToCdiConverter.h"

#include "foundation/DetailBox.h"

TDazUToCdiConverter::TDazUToCdiConverter(const CDazuLogging* pLog, bool bLog, CComPtr<IDevice> spDevice,
                                         TIdManager& idManager, TCommObjManagers& commObjManagers,
                                         CComPtr<IDeviceParameters>& spDevParameterCollection)
    : m_spDevice(std::move(spDevice)),
      m_RefIdManager(idManager),
      m_Tracer(pLog, bLog),
      m_pCommObjManagers(commObjManagers),
      m_spParentDevParameterCollection(spDevParameterCollection)
{
    TRACE_ENTRY();
}

TDazUToCdiConverter::~TDazUToCdiConverter()
{
    TRACE_ENTRY_QUIETLY();
}

void TDazUToCdiConverter::ResetLoadedFlags()
{
    TRACE_ENTRY();
    m_bMainGroupsLoaded = false;
}

HRESULT TDazUToCdiConverter::RefuseAccess(int nAccess, TSite site) const
{
    return Refuse(LAZY_FORMAT("nAccess = %d", nAccess), site);
}

HRESULT TDazUToCdiConverter::MovePosition(LONG& nIndex, int nAccess, TSite site) const
{
    if (nAccess != DAL_FIRST && nAccess != DAL_NEXT)
        return RefuseAccess(nAccess, site);
    nIndex = nAccess == DAL_FIRST ? 0 : nIndex + 1;
    return S_OK;
}

/// An index has one cursor, so it refuses a client that interleaves the walks of two ids. The user is told.
HRESULT TDazUToCdiConverter::ContinueIndexWalk(const char* szCallText, const std::function<HRESULT()>& next,
                                               TSite site) const
{
    try {
        return next();
    } catch (const Exception& refusal) {
        const AnsiString text = Format("%s %s", szCallText, refusal.what());
        ShowErrorBox(text, site);
        Tracer().Error(text, site);
        return E_INVALIDARG;
    }
}
