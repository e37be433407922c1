#include "plugin/HostObject.h"

#include "foundation/CodeTexts.h"
#include "foundation/DetailBox.h"
#include "foundation/Exceptions.h"
#include "foundation/SprTavoZed3.h"
#include "platform/com/Boundary.h"

THostObject::~THostObject()
{
    m_Log.reset();
    if (m_Grant)
        (InUse().*m_Grant->free)();
}

HRESULT THostObject::Construct(TSite site) noexcept
try {
    m_Log.emplace();
    m_fLog = ReadLogSwitch(m_ProfileInfo.emplace());
    Tracer().Trace("", site);
    return S_OK;
} catch (...) {
    return E_UNEXPECTED;
}

HRESULT THostObject::Construct(const tagGrant& grant, TSite site) noexcept
{
    PASS_UNLESS_OK(AskForEmulator(grant));
    return Construct(site);
}

HRESULT THostObject::AskForEmulator(const tagGrant& grant) noexcept
try {
    if (!(InUse().*grant.check)())
        return E_ACCESSDENIED;
    m_Grant = grant;
    return S_OK;
} catch (...) {
    return E_UNEXPECTED;
}

void THostObject::MakeEmulator(std::optional<TCdiEmulator>& cdi, HWND hWndParent, const CComPtr<IDevice>& spDevice,
                               TSite site)
{
    try {
        cdi.emplace(Log(), hWndParent, spDevice);
    } catch (const std::bad_alloc&) {
        throw Exception(site.Prefix() + ": Pointer Cdi is NULL!, E_OUTOFMEMORY");
    }
}

HRESULT THostObject::ReportCaught(TSite site) const
{
    try {
        throw;
    } catch (HRESULT hr) {
        return ReportThrown(hr, site);
    } catch (...) {
        Tracer().Error("undefined Error!", site);
        return E_UNEXPECTED;
    }
}

HRESULT THostObject::ReportCaughtForUser(TSite site) const
{
    try {
        throw;
    } catch (const ECdiEmulator& error) {
        AtBoundary([&] {
            ShowErrorBox(error.what(), site);
            return S_OK;
        });
        Tracer().Error(error.what(), site);
        return E_ACCESSDENIED;
    } catch (const Exception& error) {
        Tracer().Error(error.what(), site);
        return E_NOTIMPL;
    } catch (HRESULT hr) {
        return ReportThrown(hr, site);
    } catch (...) {
        Tracer().Error(site.Method() + "/" + LanguageText(ltUnexpectedError), site);
        return E_UNEXPECTED;
    }
}

HRESULT THostObject::ReportThrown(HRESULT hr, TSite site) const
{
    Tracer().Error(TextHResult(hr), site);
    return hr;
}

HRESULT THostObject::TraceResult(HRESULT hr, TSite site) const
{
    TRACE_TAIL_AT(site, " HRESULT = %s", TextHResult(hr).c_str());
    return hr;
}

HRESULT THostObject::TraceExit(HRESULT hr, TSite site) const
{
    TRACE_TAIL_AT(site, " - Exit [%s]", TextHResult(hr).c_str());
    return hr;
}

HRESULT CdiResultToHResult(TCdiReturn eResult)
{
    switch (eResult) {
    case CDI_OK: return S_OK;
    case CDI_CANCEL: return E_FAIL;
    case CDI_NOT_FOUND: return E_NOTIMPL;
    }
    return E_UNEXPECTED;
}
