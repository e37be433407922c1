#include "plugin/tavoEditParameterUIImpl.h"

#include "emulator/CdiEmulator.h"
#include "platform/com/Boundary.h"
#include "platform/host/ObjectModel.h"

TtavoEditParameterUIImpl::~TtavoEditParameterUIImpl()
{
    TRACE_ENTRY_QUIETLY();
}

HRESULT TtavoEditParameterUIImpl::SetObjects(ULONG cObjects, IUnknown** ppUnkObjects)
{
    return AtBoundary([&] {
        TRACE_ENTRY();
        if (!ppUnkObjects)
            return E_POINTER;
        if (cObjects > 1)
            return E_ACCESSDENIED;
        if (cObjects == 1 && !ppUnkObjects[0])
            return E_POINTER;

        // The exit line can find no memory, and a failed call leaves the object as it was.
        const HRESULT hr = TraceResult(S_OK);
        m_spObject = cObjects == 1 ? ppUnkObjects[0] : nullptr;
        return hr;
    });
}

HRESULT TtavoEditParameterUIImpl::ShowModal(HWND hWndParent)
{
    return AtBoundary([&] {
        TRACE_ENTRY();
        PASS_UNLESS_OK(AskForEmulator(GRANT_UI));

        std::optional<TCdiEmulator> cdi;
        const HRESULT hr = GuardedForUser([&] {
            if (!m_spObject)
                return E_UNEXPECTED;
            MakeEmulator(cdi, hWndParent, QueryOrThrow<IDevice>(m_spObject.Get()));
            return CdiResultToHResult(cdi->EditParameters(hWndParent));
        });
        cdi.reset();
        return TraceResult(hr);
    });
}
