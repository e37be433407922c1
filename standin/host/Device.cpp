#include "standin/host/Device.h"

namespace standin {

TDeviceParameter::TDeviceParameter(TModel& model, IDevice& owner, TParameter& defined)
    : TNode(model), device(owner), definition(defined)
{
}

STDMETHODIMP TDeviceParameter::put_Value(VARIANT given)
{
    return Serve([&] {
        if (given.vt != VT_I4)
            return DISP_E_TYPEMISMATCH;
        if (given.lVal < definition.type.lMin || given.lVal > definition.type.lMax)
            return DOM_E_VALUE_OUT_OF_RANGE;
        value = CComVariant(given.lVal);
        return hrTaken;
    });
}

TAssociation& TAssociations::Link(TGroupAddress& groupAddress)
{
    return Append(m_Object, items, groupAddress);
}

WideString TAssociations::Text() const
{
    WideString text;
    for (const TAssociation* pLink : items)
        text += (text.empty() ? L"" : L" ") + pLink->groupAddress.place.text;
    return text;
}

STDMETHODIMP TAssociations::Add(IGroupAddress* pGroupAddress, IAssociation** ppAssociation)
{
    return ServeInto(ppAssociation, [&] {
        auto* pTarget = dynamic_cast<TGroupAddress*>(pGroupAddress);
        if (!pTarget)
            return E_INVALIDARG;
        const auto isSame = [&](const TAssociation* pLink) { return &pLink->groupAddress == pTarget; };
        if (std::any_of(items.begin(), items.end(), isSame))
            return DOM_E_ALREADYINCOLLECTION;
        return CopyOut(&Link(*pTarget), *ppAssociation);
    });
}

TDeviceObject::TDeviceObject(TModel& model, IDevice& owner, TProgramObject& defined)
    : TCommunicating(model, defined), device(owner), definition(defined)
{
}

STDMETHODIMP TDeviceObject::get_AssociationsText(BSTR* p)
{
    return ServeInto(p, [&] { return CopyOut(associationsText.value_or(associations.Text()), *p); });
}

STDMETHODIMP TDeviceObject::put_Name(BSTR given)
{
    return Serve([&] {
        name = TextOf(given);
        return S_OK;
    });
}

TDevice::TDevice(TModel& model, const tagDeviceHome& deviceHome, TProgram& program)
    : TNode(model), home(deviceHome), pProgram(&program)
{
    for (TParameter* pParameter : program.parameters)
        parameters.Append(*this, *pParameter);
    for (TProgramObject* pObject : program.objects.items)
        objects.Append(*this, *pObject);
}

STDMETHODIMP TDevice::ReadExtData(BSTR name, VARIANT* pValue)
{
    return ServeInto(pValue, [&] {
        const auto found = extData.find(TextOf(name));
        return found == extData.end() ? S_FALSE : CopyOut(found->second, *pValue);
    });
}

STDMETHODIMP TDevice::WriteExtData(BSTR name, VARIANT value)
{
    return Serve([&] { return VariantCopy(&extData[TextOf(name)], &value); });
}

} // namespace standin
