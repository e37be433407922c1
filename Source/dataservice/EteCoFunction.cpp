#include "dataservice/EteCoFunction.h"

#include "foundation/CodeTexts.h"
#include "platform/classlib/Application.h"
#include "platform/host/Results.h"

namespace {

constexpr SHORT SEND_FLAG_OF_HOST = -1;

void ShowOutOfRange(LONG lValue, TSite site = {})
{
    ShowMessageBox(Format("Error: spDeviceParameter->put_Value(varTmp)\n"
                          " DOM_E_VALUE_OUT_OF_RANGE: Value is out of range.\n"
                          "Value:%ld",
                          lValue),
                   site.Method(), MB_OK | MB_ICONWARNING);
}

WideString CutObjectName(const WideString& name)
{
    return name.size() <= 48 ? name : name.substr(0, 46) + L"...";
}

} // namespace

HRESULT TEteCoFunction::CoSetDeviceParameterValueLong(LONG lDeviceParameterId, LONG lValue)
{
    TRACE_ENTRY();
    CComPtr<IDeviceParameter> spDeviceParameter;
    tagRecDeviceParameter rec;
    RETURN_UNLESS_OK(GetDeviceParameter, spDeviceParameter, rec, lDeviceParameterId, -1, DAL_ONE);

    const HRESULT hr = spDeviceParameter->put_Value(CComVariant(lValue));
    if (hr == DOM_E_VALUE_OUT_OF_RANGE)
        ShowOutOfRange(lValue);
    if (FAILED(hr))
        return Tracer().Check(hr, "spDeviceParameter->put_Value");
    if (hr == DOM_S_CHILDVISIBILITYCHANGED)
        TRACE_TAIL(" HRESULT = %s", TextHResult(hr).c_str());
    return S_OK;
}

HRESULT TEteCoFunction::CoLinkObjectToSubGroup(std::int32_t& lSubGroupToObjectId, LONG lObjectId, LONG lSubGroupId,
                                               SHORT snSendFlag)
{
    TRACE_ENTRY();
    CComPtr<IDeviceCommunicationObject> spDevCommObj;
    CComPtr<IAssociations> spAssociations;
    CComPtr<IGroupAddress> spSubGroup;
    PASS_UNLESS_OK(GetObjectToChange(spDevCommObj, lObjectId));
    RETURN_UNLESS_OK(spDevCommObj->get_Associations, &spAssociations);
    RETURN_UNLESS_OK_AS(LAZY_FORMAT("GetSubGroupFromId Id = %ld", lSubGroupId), GetSubGroupFromId, spSubGroup,
                        lSubGroupId);

    CComPtr<IAssociation> spAssociation;
    if (FAILED(spAssociations->Add(spSubGroup.Get(), &spAssociation)) || !spAssociation)
        return E_INVALIDARG;
    lSubGroupToObjectId = GetCOMId(spAssociation);

    m_RefIdManager.Set(lSubGroupToObjectId, spAssociation);
    RETURN_UNLESS_OK(spAssociation->get_GroupAddress, &spSubGroup);
    m_RefIdManager.AddAssociationSubGroup(GetCOMId(spSubGroup), spAssociation);
    m_RefIdManager.AddAssociationDevCommObj(GetCOMId(spDevCommObj), spAssociation);

    if (snSendFlag == SEND_FLAG_OF_HOST)
        return S_OK;
    return CHECK_CALL(spAssociation->put_Send, ToVariantBool(snSendFlag != 0));
}

HRESULT TEteCoFunction::CoUnlinkObjectFromSubGroup(LONG lObjectId, LONG lSubGroupId)
{
    TRACE_ENTRY();
    // Short of both ids the lookup would go by the link's id of -1, and find any link whose id the host cannot give.
    if (lObjectId <= 0 || lSubGroupId <= 0)
        return Tracer().Check(S_FALSE, "GetAssociation");

    CComPtr<IAssociation> spAssociation;
    RETURN_UNLESS_OK(GetAssociation, spAssociation, -1, lSubGroupId, lObjectId, DAL_ONE);

    // A deleted link answers no more questions, so its keys are read first.
    CComPtr<IDeviceCommunicationObject> spDevCommObj;
    CComPtr<IGroupAddress> spSubGroup;
    const LONG lAssociationKey = GetCOMId(spAssociation);
    RETURN_UNLESS_OK(spAssociation->get_Parent, &spDevCommObj);
    const LONG lObjectKey = GetCOMId(spDevCommObj);
    RETURN_UNLESS_OK(spAssociation->get_GroupAddress, &spSubGroup);
    const LONG lSubGroupKey = GetCOMId(spSubGroup);

    // A link that the host keeps must stay in the id database, or the following reads would miss it.
    PASS_UNLESS_OK(Tracer().Check(spAssociation->Delete(), "spAssociation->Delete();"));
    m_RefIdManager.RemoveAssociation(lAssociationKey);
    m_RefIdManager.RemoveAssociationDevCommObj(lObjectKey, spAssociation);
    m_RefIdManager.RemoveAssociationSubGroup(lSubGroupKey, spAssociation);
    return S_OK;
}

HRESULT TEteCoFunction::CoSetObjectName(LONG lObjectId, const AnsiString& name)
{
    TRACE_ENTRY();
    CComPtr<IDeviceCommunicationObject> spDevCommObj;
    PASS_UNLESS_OK(GetObjectToChange(spDevCommObj, lObjectId));

    const CComBSTR cutName(CutObjectName(ToWide(name)));
    const auto callText = [&] { return "spDevCommObj->put_Name:" + cutName.Ansi(); };
    return CHECK_CALL_AS(callText, spDevCommObj->put_Name, cutName.Get());
}
