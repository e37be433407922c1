#pragma once

// A project of the stand-in host, with its areas and lines.

#include "standin/host/Device.h"

namespace standin {

/// What an area and a line have in common.
template <class TMain, class TOwner, class TSiblings>
struct TSection : TNode<TMain> {
    TSection(TModel& model, TOwner& sectionOwner, TSiblings& sectionSiblings, SHORT nAddress,
             std::wstring_view sectionName)
        : TNode<TMain>(model), owner(sectionOwner), siblings(sectionSiblings), address(nAddress), name(sectionName)
    {
    }

    TOwner& owner;
    TSiblings& siblings;
    CComVariant address;
    WideString name, description;

    STDMETHODIMP get_Parent(TOwner** pp) override { return this->Give(pp, &owner); }
    STDMETHODIMP get_ParentCollection(TSiblings** pp) override { return this->Give(pp, &siblings); }
    STDMETHODIMP get_Name(BSTR* p) override { return this->Give(p, name); }
    STDMETHODIMP get_Address(VARIANT* p) override { return this->Give(p, address); }
    STDMETHODIMP get_Description(BSTR* p) override { return this->Give(p, description); }
};

struct TLine : TSection<ILine, IArea, ILines> {
    using TSection::TSection;

    STDMETHODIMP get_Area(IArea** pp) override { return Give(pp, &owner); }
};

struct TArea : TSection<IArea, IProject, IAreas> {
    using TSection::TSection;

    TCollection<ILines, TLine> lines{Model()};

    TLine& AddLine(SHORT nAddress, std::wstring_view lineName = {});

    STDMETHODIMP get_Lines(ILines** pp) override { return Give(pp, &lines); }
};

struct TProject : TNode<IProject> {
    TProject(TModel& model, IDomRoot& hostRoot, IProjects& projects, std::wstring_view projectName);

    IDomRoot& root;
    IProjects& siblings;
    WideString name, number, contractNumber, password;
    DATE beginDate = 0, endDate = 0, conversionDate = 0, importDate = 0;
    CComVariant standardBcuKey = VariantOf(VT_NULL);
    TCollection<IAreas, TArea> areas{Model()};
    TCollection<IDevices, TDevice> devices{Model()};
    TGroups<IMainGroups, TMainGroup, 31> mainGroups;

    TArea& AddArea(SHORT nAddress, std::wstring_view areaName = {});
    TMainGroup& AddMainGroup(SHORT nAddress, std::wstring_view groupName = {});

    /// A device on no line.
    TDevice& AddDevice(TProgram& program);

    /// The device's own address is the low byte of the physical one.
    TDevice& AddDevice(TProgram& program, TLine& line, WORD wPhysicalAddress);

    STDMETHODIMP get_ParentCollection(IProjects** pp) override { return Give(pp, &siblings); }
    STDMETHODIMP get_Areas(IAreas** pp) override { return Give(pp, &areas); }
    STDMETHODIMP get_Devices(IDevices** pp) override { return Give(pp, &devices); }
    STDMETHODIMP get_MainGroups(IMainGroups** pp) override { return Give(pp, &mainGroups); }
    STDMETHODIMP get_Name(BSTR* p) override { return Give(p, name); }
    STDMETHODIMP get_Number(BSTR* p) override { return Give(p, number); }
    STDMETHODIMP get_ContractNumber(BSTR* p) override { return Give(p, contractNumber); }
    STDMETHODIMP get_Password(BSTR* p) override { return Give(p, password); }
    STDMETHODIMP get_BeginDate(DATE* p) override { return Give(p, beginDate); }
    STDMETHODIMP get_EndDate(DATE* p) override { return Give(p, endDate); }
    STDMETHODIMP get_ConversionDate(DATE* p) override { return Give(p, conversionDate); }
    STDMETHODIMP get_ImportDate(DATE* p) override { return Give(p, importDate); }
    STDMETHODIMP get_StandardBCUKey(VARIANT* p) override { return Give(p, standardBcuKey); }
};

} // namespace standin
