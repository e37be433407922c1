/*
 * Answers lookups by path or by id on the root object, and makes the host's projects and programs.
 * Both lookups work inside ServeInto, which clears the out pointer first, and both end in the
 * model's table of ids.
 */
#include "standin/host/Host.h"

namespace standin {
namespace {

template <class TInterface>
bool Locate(const TModel& model, REFGUID kind, LONG lId, REFIID iid, void** ppObject)
{
    // Kind and interface have to name the same TInterface. The reference that the CComPtr takes
    // passes to the caller through Detach.
    if (kind != TObjectKind<TInterface>::value || iid != __uuidof(TInterface))
        return false;
    *ppObject = CComPtr<TInterface>(model.Find<TInterface>(lId)).Detach();
    return *ppObject != nullptr;
}

template <class... TInterfaces>
bool LocateAmong(const TModel& model, REFGUID kind, LONG lId, REFIID iid, void** ppObject)
{
    return (Locate<TInterfaces>(model, kind, lId, iid, ppObject) || ...);
}

} // namespace

STDMETHODIMP TRoot::GetObjectFromPath(BSTR path, IDomBase** ppObject)
{
    return ServeInto(ppObject, [&] {
        // The text "107" finds id 107; text without leading digits gives 0, below the first id of
        // 101.
        auto* pFound = Model().Find<IDomBaseObject>(std::wcstol(TextOf(path).c_str(), nullptr, 10));
        return pFound ? CopyOut(pFound, *ppObject) : DOM_E_GENERIC;
    });
}

STDMETHODIMP TRoot::LocateObject(IUnknown* pContext, REFGUID kind, LONG lId, REFIID iid, void** ppObject)
{
    constexpr auto locate = LocateAmong<IDevice, IDeviceCommunicationObject, ICommunicationObject, IUIParameter>;
    return ServeInto(ppObject,
                     [&] { return !pContext && locate(Model(), kind, lId, iid, ppObject) ? S_OK : DOM_E_GENERIC; });
}

THost::THost() = default;

TProject& THost::AddProject(std::wstring_view name)
{
    return projects.Append(root, projects, name);
}

TProgram& THost::AddProgram(std::wstring_view name)
{
    return Make<TProgram>(name);
}

} // namespace standin
