#pragma once

// The stand-in host's product data.

#include "standin/host/Object.h"

namespace standin {

using TCatalogEntry = TNode<ICatalogEntry>;
using TDeviceTemplate = TNode<IDeviceTemplate>;

struct TManufacturer : TNode<IManufacturer> {
    using TNode::TNode;

    LONG lNumber = 76;

    STDMETHODIMP get_ID(LONG* p) override { return Give(p, lNumber); }
};

struct TMask : TNode<IMask> {
    using TNode::TNode;

    WORD wVersion = 0x0021;

    STDMETHODIMP get_Version(WORD* p) override { return Give(p, wVersion); }
};

struct TParameterType : TNode<IParameterType> {
    using TNode::TNode;

    LONG lSizeInBits = 8;
    LONG lMin = 0;
    LONG lMax = 255;

    STDMETHODIMP get_SizeInBits(LONG* p) override { return Give(p, lSizeInBits); }
};

struct TParameter : TNode<IUIParameter> {
    TParameter(TModel& model, IApplicationProgram& owner) : TNode(model), program(owner) {}

    IApplicationProgram& program;
    TParameterType& type = Model().Make<TParameterType>();
    TParameter* pParent = nullptr;
    CComVariant parentValue = VariantOf(VT_NULL);
    CComVariant defaultValue;
    WideString name, function, description;
    LONG lUniqueNumber = 0;
    LONG lDisplayOrder = 0;
    LONG lLowAccess = 1;
    LONG lHighAccess = 2;

    STDMETHODIMP get_Parent(IApplicationProgram** pp) override { return Give(pp, &program); }
    STDMETHODIMP get_ParentParameter(IUIParameter** pp) override { return Give(pp, pParent); }
    STDMETHODIMP get_ParentParameterValue(VARIANT* p) override { return Give(p, parentValue); }
    STDMETHODIMP get_ParameterType(IParameterType** pp) override { return Give(pp, &type); }
    STDMETHODIMP get_Name(BSTR* p) override { return Give(p, name); }
    STDMETHODIMP get_Function(BSTR* p) override { return Give(p, function); }
    STDMETHODIMP get_Description(BSTR* p) override { return Give(p, description); }
    STDMETHODIMP get_DefaultValue(VARIANT* p) override { return Give(p, defaultValue); }
    STDMETHODIMP get_UniqueNumber(LONG* p) override { return Give(p, lUniqueNumber); }
    STDMETHODIMP get_DisplayOrder(LONG* p) override { return Give(p, lDisplayOrder); }
    STDMETHODIMP get_LowAccess(LONG* p) override { return Give(p, lLowAccess); }
    STDMETHODIMP get_HighAccess(LONG* p) override { return Give(p, lHighAccess); }
};

struct tagCommunicationSettings {
    LONG lPriority = 3;
    VARIANT_BOOL fCommunication = VARIANT_TRUE;
    VARIANT_BOOL fRead = VARIANT_FALSE;
    VARIANT_BOOL fWrite = VARIANT_TRUE;
    VARIANT_BOOL fTransmission = VARIANT_FALSE;
    VARIANT_BOOL fUpdate = VARIANT_FALSE;
};

template <class TMain>
struct TCommunicating : TNode<TMain>, tagCommunicationSettings {
    explicit TCommunicating(TModel& model, const tagCommunicationSettings& settings = {})
        : TNode<TMain>(model), tagCommunicationSettings(settings)
    {
    }

    STDMETHODIMP get_TransmissionPriority(LONG* p) override { return this->Give(p, lPriority); }
    STDMETHODIMP get_CommunicationEnabled(VARIANT_BOOL* p) override { return this->Give(p, fCommunication); }
    STDMETHODIMP get_ReadEnabled(VARIANT_BOOL* p) override { return this->Give(p, fRead); }
    STDMETHODIMP get_WriteEnabled(VARIANT_BOOL* p) override { return this->Give(p, fWrite); }
    STDMETHODIMP get_TransmissionEnabled(VARIANT_BOOL* p) override { return this->Give(p, fTransmission); }
    STDMETHODIMP get_UpdateEnabled(VARIANT_BOOL* p) override { return this->Give(p, fUpdate); }
};

/// A communication object as the program defines it.
struct TProgramObject : TCommunicating<ICommunicationObject> {
    using TCommunicating::TCommunicating;

    TParameter* pParameter = nullptr;
    WideString name, function, description;
    CComVariant address = VariantOf(VT_NULL);
    SHORT nNumber = 0;
    SHORT nLength = 0;
    LONG lUniqueNumber = 0;

    STDMETHODIMP get_ParentParameter(IUIParameter** pp) override { return Give(pp, pParameter); }
    STDMETHODIMP get_Name(BSTR* p) override { return Give(p, name); }
    STDMETHODIMP get_Function(BSTR* p) override { return Give(p, function); }
    STDMETHODIMP get_Description(BSTR* p) override { return Give(p, description); }
    STDMETHODIMP get_Address(VARIANT* p) override { return Give(p, address); }
    STDMETHODIMP get_Number(SHORT* p) override { return Give(p, nNumber); }
    STDMETHODIMP get_Length(SHORT* p) override { return Give(p, nLength); }
    STDMETHODIMP get_UniqueNumber(LONG* p) override { return Give(p, lUniqueNumber); }
};

struct TProgram : TNode<IApplicationProgram> {
    TProgram(TModel& model, std::wstring_view programName);

    WideString name;
    LONG lDeviceType = 4711;
    SHORT nVersion = 1;
    TManufacturer& manufacturer = Model().Make<TManufacturer>();
    TMask& mask = Model().Make<TMask>();
    TCatalogEntry& catalogEntry = Model().Make<TCatalogEntry>();
    TDeviceTemplate& deviceTemplate = Model().Make<TDeviceTemplate>();
    std::vector<TParameter*> parameters;
    TCollection<ICommunicationObjects, TProgramObject> objects{Model()};

    /// Unique number and display order count up from 1.
    TParameter& AddParameter(std::wstring_view parameterName, LONG lDefault = 0, LONG lMin = 0, LONG lMax = 255);

    /// The number counts up from 0, the unique number from 1.
    TProgramObject& AddObject(std::wstring_view objectName, TParameter& parameter, SHORT nLength = 0);

    STDMETHODIMP get_Name(BSTR* p) override { return Give(p, name); }
    STDMETHODIMP get_Manufacturer(IManufacturer** pp) override { return Give(pp, &manufacturer); }
    STDMETHODIMP get_DeviceType(LONG* p) override { return Give(p, lDeviceType); }
    STDMETHODIMP get_Version(SHORT* p) override { return Give(p, nVersion); }
    STDMETHODIMP get_Mask(IMask** pp) override { return Give(pp, &mask); }
    STDMETHODIMP get_CommunicationObjects(ICommunicationObjects** pp) override { return Give(pp, &objects); }
};

} // namespace standin
