#pragma once

// A device of the stand-in host, with its parameter values and communication objects.

#include "standin/host/Connection.h"
#include "standin/host/Groups.h"
#include "standin/host/Program.h"

namespace standin {

struct TDeviceParameter : TNode<IDeviceParameter> {
    TDeviceParameter(TModel& model, IDevice& owner, TParameter& defined);

    IDevice& device;
    TParameter& definition;
    CComVariant value = definition.defaultValue;
    VARIANT_BOOL fVisible = VARIANT_TRUE;

    /// What `put_Value` answers when it has taken a value: a VT_I4 within the range of the parameter's type.
    HRESULT hrTaken = S_OK;

    STDMETHODIMP get_Parent(IDevice** pp) override { return Give(pp, &device); }
    STDMETHODIMP get_Parameter(IUIParameter** pp) override { return Give(pp, &definition); }
    STDMETHODIMP get_Visible(VARIANT_BOOL* p) override { return Give(p, fVisible); }
    STDMETHODIMP get_Value(VARIANT* p) override { return Give(p, value); }
    STDMETHODIMP put_Value(VARIANT given) override;
};

/// The links of one object. Through `Add` it takes each group address once.
class TAssociations : public TCollection<IAssociations, TAssociation> {
public:
    TAssociations(TModel& model, IDeviceCommunicationObject& object) : TCollection(model), m_Object(object) {}

    TAssociation& Link(TGroupAddress& groupAddress);

    /// "1/2/3 1/2/4"
    WideString Text() const;

    STDMETHODIMP Add(IGroupAddress* pGroupAddress, IAssociation** ppAssociation) override;

private:
    IDeviceCommunicationObject& m_Object;
};

/// A communication object of a device.
struct TDeviceObject : TCommunicating<IDeviceCommunicationObject> {
    TDeviceObject(TModel& model, IDevice& owner, TProgramObject& defined);

    IDevice& device;
    TProgramObject& definition;
    WideString name = definition.name;
    SHORT nNumber = definition.nNumber;
    SHORT nLength = definition.nLength;
    VARIANT_BOOL fVisible = VARIANT_TRUE;
    TAssociations associations{Model(), *this};

    /// When set, takes the place of the list of the linked addresses.
    std::optional<WideString> associationsText;

    TAssociation& Link(TGroupAddress& groupAddress) { return associations.Link(groupAddress); }

    STDMETHODIMP get_Parent(IDevice** pp) override { return Give(pp, &device); }
    STDMETHODIMP get_Path(IDomRoot* pRoot, BSTR* p) override { return GivePath(pRoot, p); }
    STDMETHODIMP get_Visible(VARIANT_BOOL* p) override { return Give(p, fVisible); }
    STDMETHODIMP get_Associations(IAssociations** pp) override { return Give(pp, &associations); }
    STDMETHODIMP get_AssociationsText(BSTR* p) override;
    STDMETHODIMP get_CommunicationObject(ICommunicationObject** pp) override { return Give(pp, &definition); }
    STDMETHODIMP get_CommunicationObjectNumber(SHORT* p) override { return Give(p, nNumber); }
    STDMETHODIMP get_CommunicationObjectLength(SHORT* p) override { return Give(p, nLength); }
    STDMETHODIMP put_CommunicationEnabled(VARIANT_BOOL f) override { return Take(fCommunication, f); }
    STDMETHODIMP put_ReadEnabled(VARIANT_BOOL f) override { return Take(fRead, f); }
    STDMETHODIMP put_WriteEnabled(VARIANT_BOOL f) override { return Take(fWrite, f); }
    STDMETHODIMP put_TransmissionEnabled(VARIANT_BOOL f) override { return Take(fTransmission, f); }
    STDMETHODIMP put_UpdateEnabled(VARIANT_BOOL f) override { return Take(fUpdate, f); }
    STDMETHODIMP put_Name(BSTR given) override;
};

/// Where a device stands in the host.
struct tagDeviceHome {
    IDomRoot& root;
    IProject& project;
    IDevices& siblings;
};

struct TDevice : TNode<IDevice, IDeviceExtData> {
    /// Gets a parameter and an object for each that the program has by now.
    TDevice(TModel& model, const tagDeviceHome& deviceHome, TProgram& program);

    const tagDeviceHome home;
    ILine* pLine = nullptr;
    TProgram* pProgram;
    TCatalogEntry* pCatalogEntry = &pProgram->catalogEntry;
    CComVariant address = VariantOf(VT_NULL);
    CComVariant physicalAddress = VariantOf(VT_UI2);
    CComVariant bcuKey = VariantOf(VT_NULL);
    LONG lDesignationNumber = 0;
    WideString text1, text2, description;
    WideString programName = pProgram->name;
    TCollection<IDeviceParameters, TDeviceParameter> parameters{Model()};
    TCollection<IDeviceCommunicationObjects, TDeviceObject> objects{Model()};
    std::map<WideString, CComVariant> extData;
    TSimulatedDevice memory;
    TConnection connection{Model(), memory};

    STDMETHODIMP get_Parent(IProject** pp) override { return Give(pp, &home.project); }
    STDMETHODIMP get_ParentCollection(IDevices** pp) override { return Give(pp, &home.siblings); }
    STDMETHODIMP get_DomRoot(IDomRoot** pp) override { return Give(pp, &home.root); }
    STDMETHODIMP get_Path(IDomRoot* pRoot, BSTR* p) override { return GivePath(pRoot, p); }
    STDMETHODIMP get_Project(IProject** pp) override { return Give(pp, &home.project); }
    STDMETHODIMP get_Line(ILine** pp) override { return Give(pp, pLine); }
    STDMETHODIMP get_CatalogEntry(ICatalogEntry** pp) override { return Give(pp, pCatalogEntry); }
    STDMETHODIMP get_ApplicationProgram(IApplicationProgram** pp) override { return Give(pp, pProgram); }
    STDMETHODIMP get_DeviceParameters(IDeviceParameters** pp) override { return Give(pp, &parameters); }
    STDMETHODIMP get_DeviceCommunicationObjects(IDeviceCommunicationObjects** pp) override
    {
        return Give(pp, &objects);
    }
    STDMETHODIMP get_Address(VARIANT* p) override { return Give(p, address); }
    STDMETHODIMP get_DesignationNumber(LONG* p) override { return Give(p, lDesignationNumber); }
    STDMETHODIMP get_BCUKey(VARIANT* p) override { return Give(p, bcuKey); }
    STDMETHODIMP get_PhysicalAddress(VARIANT* p) override { return Give(p, physicalAddress); }
    STDMETHODIMP get_Text1(BSTR* p) override { return Give(p, text1); }
    STDMETHODIMP get_Text2(BSTR* p) override { return Give(p, text2); }
    STDMETHODIMP get_Description(BSTR* p) override { return Give(p, description); }
    STDMETHODIMP get_ProgramName(BSTR* p) override { return Give(p, programName); }

    /// Answers S_FALSE for a name that was never written.
    STDMETHODIMP ReadExtData(BSTR name, VARIANT* pValue) override;
    STDMETHODIMP WriteExtData(BSTR name, VARIANT value) override;
};

} // namespace standin
