#include "dataservice/DalStruct.h"
#include "dataservice/Field.h"

namespace {

/// A value travels as the data bytes of its VARIANT; the text beside it is the same for every value.
constexpr std::string_view VALUE_TEXT = "FEHLER";

} // namespace

HRESULT TDalStruct::GetDalDeviceParam(tagDalDeviceParam* _pDalDeviceParam, LONG lDeviceParameterId, LONG lDeviceId,
                                      int nAccess)
{
    BEGIN_FILL(_pDalDeviceParam);
    CComPtr<IDeviceParameter> spDeviceParameter;
    tagRecDeviceParameter rec;
    RETURN_UNLESS_OK(GetDeviceParameter, spDeviceParameter, rec, lDeviceParameterId, lDeviceId, nAccess);

    FILL_KNOWN_ID(_pDalDeviceParam->lDeviceId, rec.spDevice, spDeviceParameter->get_Parent);
    _pDalDeviceParam->lDeviceParameterId = GetCOMId(spDeviceParameter);
    FILL(_pDalDeviceParam->nVisible, Flag, spDeviceParameter->get_Visible);
    FillValue(*_pDalDeviceParam, spDeviceParameter);
    FILL_KNOWN_ID(_pDalDeviceParam->lParameterId, rec.spUIParameter, spDeviceParameter->get_Parameter);

    m_RefIdManager.Set(_pDalDeviceParam->lDeviceParameterId, spDeviceParameter, rec);
    return S_OK;
}

/// A value that the host cannot give does not end the client's walk. It goes out as 0, so that the record does not
/// keep the value of the parameter before.
void TDalStruct::FillValue(tagDalDeviceParam& record, const CComPtr<IDeviceParameter>& spDeviceParameter,
                           TSite site) const
{
    CComVariant value;
    const bool fGiven = spDeviceParameter->get_Value(&value) == S_OK;
    if (!fGiven)
        Tracer().Check(S_FALSE, "TDalStruct::GetDalDeviceParam-->>spDeviceParameter->get_Value", site);

    record.dValue = fGiven ? DataBytesOf(value) : 0;
    record.lValue = static_cast<std::int32_t>(record.dValue);
    PadText(record.szValue, VALUE_TEXT);
}

HRESULT TDalStruct::GetDalParameter(tagDalParameter* _pDalParameter, LONG lParameterId, LONG lParameterTypeId,
                                    LONG lProgramId, int nAccess)
{
    BEGIN_FILL(_pDalParameter);
    CComPtr<IUIParameter> spParameter;
    tagRecUIParameter RecUIParameter;
    RETURN_UNLESS_OK(GetParameter, spParameter, RecUIParameter, lParameterId, lParameterTypeId, lProgramId, nAccess);

    FILL_KNOWN_ID(_pDalParameter->lProgramId, RecUIParameter.spApplicationProgram, spParameter->get_Parent);
    FILL(_pDalParameter->nUniqueNumber, Long, spParameter->get_UniqueNumber);
    FILL(_pDalParameter->szName, CutText, spParameter->get_Name);
    FILL(_pDalParameter->nLowAccess, AccessLevel, spParameter->get_LowAccess);
    FILL(_pDalParameter->nHighAccess, AccessLevel, spParameter->get_HighAccess);
    FILL(_pDalParameter->lParentParameterValue, Number, spParameter->get_ParentParameterValue);
    FILL_KNOWN_ID(_pDalParameter->lParameterTypeId, RecUIParameter.spParameterType, spParameter->get_ParameterType);
    FILL(_pDalParameter->nSizeInBits, Long, RecUIParameter.spParameterType->get_SizeInBits);
    FILL(_pDalParameter->szFunction, CutText, spParameter->get_Function);
    FILL(_pDalParameter->nDisplayOrder, Long, spParameter->get_DisplayOrder);
    FILL(_pDalParameter->szDescription, CutText, spParameter->get_Description);
    _pDalParameter->lParameterId = GetCOMId(spParameter);
    PASS_UNLESS_OK(FillParentParameterId(*_pDalParameter, spParameter, RecUIParameter.spUIParameter));
    PASS_UNLESS_OK(FillDefaultValue(*_pDalParameter, spParameter));

    m_RefIdManager.Set(_pDalParameter->lParameterId, spParameter, RecUIParameter);
    return S_OK;
}

/// The parameters at the top of the tree have no parent, for which the host answers S_FALSE.
HRESULT TDalStruct::FillParentParameterId(tagDalParameter& record, const CComPtr<IUIParameter>& spParameter,
                                          CComPtr<IUIParameter>& spParent, TSite site)
{
    const HRESULT hr = spParent ? S_OK : spParameter->get_ParentParameter(&spParent);
    if (FAILED(hr))
        return Tracer().Check(hr, "spParameter->get_ParentParameter", site);
    if (hr == S_FALSE)
        spParent = nullptr;

    record.lParentParameterId = spParent ? GetCOMId(spParent) : -1;
    return S_OK;
}

HRESULT TDalStruct::FillDefaultValue(tagDalParameter& record, const CComPtr<IUIParameter>& spParameter,
                                     TSite site) const
{
    CComVariant value;
    if (const HRESULT hr = spParameter->get_DefaultValue(&value); FAILED(hr))
        return Tracer().Check(hr, "spParameter->get_DefaultValue", site);

    record.dDefaultValue = DataBytesOf(value);
    record.lDefaultValue = static_cast<std::int32_t>(record.dDefaultValue);
    PadText(record.szDefaultValue, VALUE_TEXT);
    return S_OK;
}
