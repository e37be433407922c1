#pragma once

// The stand-in host: real COM objects whose properties are public fields, to be set and inspected directly.
//
//     standin::THost host;
//     auto& program = host.AddProgram(L"Dimmer");
//     program.AddObject(L"Switch", program.AddParameter(L"Level"));
//     auto& project = host.AddProject(L"House");
//     auto& device = project.AddDevice(program, project.AddArea(1).AddLine(1), 0x1105);
//     device.objects[0].Link(project.AddMainGroup(1).AddMiddleGroup(2).AddGroupAddress(3));
//     host.calls.Fail("IDevice::get_Line", E_FAIL);
//     Use(device.Ptr());
//
// Ids are unique within a host and rise in the order in which the objects are made.

#include "standin/host/Project.h"

namespace standin {

/// Finds objects by path and by id. It fails for one that it does not know.
struct TRoot : TDomObject<IDomRoot, ILegacyEtsObjectLocator> {
    using TDomObject::TDomObject;

    STDMETHODIMP GetObjectFromPath(BSTR path, IDomBase** ppObject) override;
    STDMETHODIMP LocateObject(IUnknown* pContext, REFGUID kind, LONG lId, REFIID iid, void** ppObject) override;
};

class THost : public TModel {
public:
    THost();

    TRoot root{*this};
    TCollection<IProjects, TProject> projects{*this};

    TProject& AddProject(std::wstring_view name = {});
    TProgram& AddProgram(std::wstring_view name = {});

    /// A host starts with its object locator on.
    void SetLocator(bool fOn) { root.Offer(__uuidof(ILegacyEtsObjectLocator), fOn); }
};

} // namespace standin
