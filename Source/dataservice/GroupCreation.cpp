#include "dataservice/Delivery.h"
#include "dataservice/EteCoFunction.h"
#include "dataservice/Field.h"
#include "foundation/SprTavoZed3.h"

namespace {

/// What sets one level of the group addresses apart: its default name and the call texts of its steps.
struct tagLevelTexts {
    TLanguageText eDefaultName;
    const char* szWalk;
    const char* szAddress;
    const char* szCollection;
    const char* szAdd;
};

constexpr tagLevelTexts MAIN_GROUP{ltNewMainGroup, "GetMainGroup", "spMainGroupTmp->get_Address",
                                   "spProject->get_MainGroups", "spMainGroupCollection->Add"};
constexpr tagLevelTexts MIDDLE_GROUP{ltNewMiddleGroup, "GetMiddleGroup", "spMiddleGroupTmp->get_Address",
                                     "_spMainGroup->get_MiddleGroups", "spMiddleGroupCollection->Add"};
constexpr tagLevelTexts SUB_GROUP{ltNewGroupAddress, "GetSubGroup", "spSubGroupTmp->get_Address",
                                  "_spMiddleGroup->get_GroupAddresses", "spSubGroupCollection->Add"};

/// An integer of any type counts by its low 16 bits. The bits of a pointer or a fraction are no address, and a group
/// without one is not the one with address 0.
bool IsAddress(const VARIANT& address, SHORT snAddress)
{
    const std::optional number = IntegerOf(address);
    return number && static_cast<SHORT>(*number) == snAddress;
}

/// Finds or adds the group of one level. Any success code of the host will do; the results are S_OK or a failure.
template <class TGroup>
class TLevelMaker {
public:
    TLevelMaker(const TEteCoFunction::TLevel& level, const tagLevelTexts& texts, TTracer tracer, TSite site = {})
        : m_Level(level), m_Texts(texts), m_Tracer(tracer), m_Site(site)
    {
    }

    /// Walks the whole level and takes the last group that has the address. Without one, `spFound` stays empty.
    HRESULT Find(CComPtr<TGroup>& spFound, const std::function<HRESULT(CComPtr<TGroup>&, int)>& walk) const
    {
        for (int nAccess = DAL_FIRST;; nAccess = DAL_NEXT) {
            CComPtr<TGroup> spGroup;
            const HRESULT hr = walk(spGroup, nAccess);
            if (hr == S_FALSE)
                return S_OK;
            PASS_UNLESS_OK(Check(Delivery(hr, spGroup), m_Texts.szWalk));

            CComVariant address;
            PASS_UNLESS_OK(Check(spGroup->get_Address(&address), m_Texts.szAddress));
            if (IsAddress(address, m_Level.snAddress))
                spFound = spGroup;
        }
    }

    template <class TParent, class TCollection>
    HRESULT Add(CComPtr<TGroup>& spAdded, const CComPtr<TParent>& spParent,
                HRESULT (STDMETHODCALLTYPE TParent::*getCollection)(TCollection**)) const
    {
        CComPtr<TCollection> spCollection;
        PASS_UNLESS_OK(
            Check(Delivery((spParent.Get()->*getCollection)(&spCollection), spCollection), m_Texts.szCollection));

        const CComBSTR name(m_Level.name.empty() ? LanguageText(m_Texts.eDefaultName) : m_Level.name);
        const HRESULT hr = spCollection->Add(CComVariant(m_Level.snAddress), name.Get(), &spAdded);
        return Check(Delivery(hr, spAdded), m_Texts.szAdd);
    }

private:
    HRESULT Check(HRESULT hr, const char* szCallText) const
    {
        return FAILED(hr) ? m_Tracer.Check(hr, szCallText, m_Site) : S_OK;
    }

    const TEteCoFunction::TLevel& m_Level;
    const tagLevelTexts& m_Texts;
    TTracer m_Tracer;
    TSite m_Site;
};

} // namespace

HRESULT TEteCoFunction::CoCreateGroupAddress(std::int32_t& lSubGroupId, const TLevel& mainGroup,
                                             const TLevel& middleGroup, const TLevel& subGroup, bool& bCreated)
{
    TRACE_ENTRY();
    CComPtr<IMainGroup> spMainGroup;
    RETURN_UNLESS_OK_AS(LAZY_FORMAT("CreateMainGroup Address: %d", mainGroup.snAddress), CreateMainGroup, spMainGroup,
                        mainGroup, bCreated);

    CComPtr<IMiddleGroup> spMiddleGroup;
    RETURN_UNLESS_OK_AS(LAZY_FORMAT("CreateMiddleGroup Address: %d", middleGroup.snAddress), CreateMiddleGroup,
                        spMiddleGroup, spMainGroup, middleGroup);
    const LONG lMiddleGroupId = GetCOMId(spMiddleGroup);
    m_RefIdManager.Set(lMiddleGroupId, spMiddleGroup);

    CComPtr<IGroupAddress> spSubGroup;
    RETURN_UNLESS_OK_AS(LAZY_FORMAT("CreateSubGroup Address: %d", subGroup.snAddress), CreateSubGroup, spSubGroup,
                        spMiddleGroup, subGroup);
    lSubGroupId = GetCOMId(spSubGroup);
    m_RefIdManager.Set(lSubGroupId, spSubGroup);
    m_RefIdManager.AddSubGroupToMiddleGroup(lMiddleGroupId, spSubGroup);
    return S_OK;
}

HRESULT TEteCoFunction::CreateMainGroup(CComPtr<IMainGroup>& spMainGroup, const TLevel& level, bool& bCreated)
{
    TRACE_ENTRY();
    const TLevelMaker<IMainGroup> maker(level, MAIN_GROUP, Tracer());
    PASS_UNLESS_OK(maker.Find(spMainGroup, [&](auto& sp, int nAccess) { return GetMainGroup(sp, -1, -1, nAccess); }));
    if (spMainGroup)
        return S_OK;

    CComPtr<IProject> spProject;
    PASS_UNLESS_OK(
        Tracer().Check(Delivery(GetProject(spProject, GetParentProjectId(), DAL_ONE), spProject), "GetProject"));
    PASS_UNLESS_OK(maker.Add(spMainGroup, spProject, &IProject::get_MainGroups));
    bCreated = true;
    return S_OK;
}

HRESULT TEteCoFunction::CreateMiddleGroup(CComPtr<IMiddleGroup>& spMiddleGroup, const CComPtr<IMainGroup>& spMainGroup,
                                          const TLevel& level)
{
    TRACE_ENTRY();
    const TLevelMaker<IMiddleGroup> maker(level, MIDDLE_GROUP, Tracer());
    const LONG lMainGroupId = GetCOMId(spMainGroup);
    PASS_UNLESS_OK(maker.Find(spMiddleGroup,
                              [&](auto& sp, int nAccess) { return GetMiddleGroup(sp, -1, lMainGroupId, nAccess); }));
    return spMiddleGroup ? S_OK : maker.Add(spMiddleGroup, spMainGroup, &IMainGroup::get_MiddleGroups);
}

HRESULT TEteCoFunction::CreateSubGroup(CComPtr<IGroupAddress>& spSubGroup, const CComPtr<IMiddleGroup>& spMiddleGroup,
                                       const TLevel& level)
{
    TRACE_ENTRY();
    const TLevelMaker<IGroupAddress> maker(level, SUB_GROUP, Tracer());
    const LONG lMiddleGroupId = GetCOMId(spMiddleGroup);
    PASS_UNLESS_OK(
        maker.Find(spSubGroup, [&](auto& sp, int nAccess) { return GetSubGroup(sp, -1, lMiddleGroupId, nAccess); }));
    return spSubGroup ? S_OK : maker.Add(spSubGroup, spMiddleGroup, &IMiddleGroup::get_GroupAddresses);
}
