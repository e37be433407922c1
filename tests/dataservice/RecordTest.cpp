// Each record is written down in the order in which it is filled, with the host call that each field waits for.

#include "tests/dataservice/ServiceTest.h"
#include "tests/support/FaultSweep.h"

using standin::VariantOf;

namespace {

class Record : public TServiceTest {
protected:
    /// What is written from here on depends on this call of that interface, given as the log names it.
    TByteImage& After(const AnsiString& hostInterface, const AnsiString& callText)
    {
        const AnsiString method = callText.substr(callText.rfind("get_"));
        m_Steps.push_back({hostInterface + "::" + method.substr(0, method.find('(')), callText, expected});
        return expected;
    }

    /// Checks the whole record, and then what a failure of each call leaves and logs.
    void Check(const AnsiString& operation, const AnsiString& filler, const std::function<HRESULT()>& readRecord)
    {
        ASSERT_EQ(readRecord(), S_OK);
        EXPECT_TRUE(read.record.Equals(expected));
        EXPECT_THAT(Remarks(), testing::IsEmpty());
        EXPECT_THAT(log.Lines(),
                    testing::IsSupersetOf({"0 TCdiFunction::" + operation + "#", "0 TDalStruct::" + filler + "#"}));

        for (const tagStep& step : m_Steps) {
            SCOPED_TRACE(step.hostCall);
            read.record = ReplyArea();
            log.Clear();
            host.calls.Heal();
            host.calls.Fail(step.hostCall, E_SWEPT);

            EXPECT_EQ(readRecord(), E_SWEPT);
            EXPECT_TRUE(read.record.Equals(step.writtenBefore));
            EXPECT_THAT(Remarks(),
                        testing::ElementsAre("2 TDalStruct::" + filler + "# -ERROR- " + step.callText,
                                             "2 TCdiFunction::" + operation + "# -ERROR- m_DalStruct." + filler));
        }
    }

    /// Gives the host's property a text of that length, unlike any other, and yields its ANSI form.
    AnsiString Give(WideString& property, size_t nLength)
    {
        const AnsiString text = TextOfLength(std::to_string(++m_nTexts), nLength);
        property = ToWide(text);
        return text;
    }

    TByteImage expected = ReplyArea();

private:
    struct tagStep {
        AnsiString hostCall;
        AnsiString callText;
        TByteImage writtenBefore;
    };

    std::vector<tagStep> m_Steps;
    int m_nTexts = 0;
};

/// Only -1 is a set flag.
constexpr standin::tagCommunicationSettings SETTINGS{.lPriority = 0x70002,
                                                     .fCommunication = VARIANT_TRUE,
                                                     .fRead = VARIANT_TRUE,
                                                     .fWrite = 1,
                                                     .fTransmission = VARIANT_FALSE,
                                                     .fUpdate = VARIANT_TRUE};

} // namespace

TEST_F(Record, Project)
{
    auto& project = host.project;
    project.beginDate = 38340.6;
    project.endDate = 38341.9999999;
    project.conversionDate = 0;
    project.importDate = -1.25;
    project.standardBcuKey = VariantOf(VT_I4, 0x12345678);

    expected.Long(2, project.Id());
    After("IProject", "spProject->get_Name").Text(18, Give(project.name, 99));
    After("IProject", "spProject->get_Number").Text(118, Give(project.number, 99));
    After("IProject", "spProject->get_ContractNumber").Text(218, Give(project.contractNumber, 99));
    After("IProject", "spProject->get_BeginDate").Text(318, "12/19/2004");
    After("IProject", "spProject->get_EndDate").Text(418, "12/20/2004");
    After("IProject", "spProject->get_ConversionDate").Text(518, "12/30/1899");
    After("IProject", "spProject->get_ImportDate").Text(618, "12/29/1899");
    After("IProject", "spProject->get_StandardBCUKey").Long(722, 0x12345678);
    After("IProject", "spProject->get_Password").Text(730, Give(project.password, 99));
    Check("DalGetProjectData", "GetDalProject", [&] { return read.Project(project.Id()); });
}

TEST_F(Record, Area)
{
    auto& area = host.project.areas[1];

    expected.Long(2, area.Id());
    After("IArea", "spArea->get_Parent").Long(6, host.project.Id());
    After("IArea", "spArea->get_Name").Text(10, Give(area.name, 99));
    After("IArea", "spArea->get_Description").Text(114, Give(area.description, 159));
    expected.Text(278, "szAreaUniqueName is not supported");
    After("IArea", "spArea->get_Address").Word(110, 2);
    Check("DalGetAreaData", "GetDalArea", [&] { return read.Area(area.Id()); });
}

TEST_F(Record, Line)
{
    auto& line = host.area.lines[1];

    expected.Long(2, line.Id());
    After("ILine", "spLine->get_Parent").Long(6, host.area.Id());
    After("ILine", "spLine->get_Name").Text(10, Give(line.name, 99));
    After("ILine", "spLine->get_Address").Long(110, 2);
    After("ILine", "spLine->get_Description").Text(116, Give(line.description, 159));
    expected.Text(280, "szLineUniqueName is not supported");
    Check("DalGetLineData", "GetDalLine", [&] { return read.Line(line.Id()); });
}

TEST_F(Record, Device)
{
    auto& device = host.neighbour;
    device.lDesignationNumber = 70000;

    expected.Long(2, device.Id()).Long(6, host.line.Id());
    After("ILine", "spLine->get_Parent").Long(298, host.area.Id());
    After("IDevice", "get_Parent").Long(14, host.project.Id());
    After("IDevice", "get_CatalogEntry").Long(18, host.program.catalogEntry.Id());
    After("IDevice", "get_ApplicationProgram").Long(22, host.program.Id());
    After("IDevice", "m_spDevice->get_Address").Long(30, 6);
    After("IDevice", "m_spDevice->get_Description").Text(34, Give(device.description, 159));
    After("IDevice", "m_spDevice->get_ProgramName").Text(198, Give(device.programName, 99));
    expected.Text(306, "szDeviceUniqueName is not supported");
    After("IDevice", "m_spDevice->get_BCUKey").Long(406, -1);
    After("IDevice", "m_spDevice->get_DesignationNumber").Long(410, 70000);
    expected.Long(10, 0).Long(26, 0);
    Check("DalGetDeviceData", "GetDalDevice", [&] { return read.Device(device.Id()); });
}

TEST_F(Record, MainGroup)
{
    auto& group = host.project.mainGroups[1];
    group.fPassThrough = VARIANT_TRUE;

    expected.Long(2, host.project.Id()).Long(6, group.Id());
    After("IMainGroup", "spMainGroup->get_Name").Text(10, Give(group.name, 99));
    After("IMainGroup", "spMainGroup->get_Address").Long(110, 2);
    After("IMainGroup", "spMainGroup->get_PassThrough").Long(114, 1);
    After("IMainGroup", "spMainGroup->get_Description").Text(118, Give(group.description, 159));
    expected.Text(284, "szMaingroupUniqueName is not supported");
    Check("DalGetMainGroupData", "GetDalMainGroup", [&] { return read.MainGroup(group.Id()); });
}

TEST_F(Record, MiddleGroup)
{
    auto& group = host.mainGroup.middleGroups[1];
    group.fPassThrough = VARIANT_TRUE;

    expected.Long(2, group.Id());
    After("IMiddleGroup", "spMiddleGroup->get_Parent()").Long(6, host.mainGroup.Id());
    After("IMiddleGroup", "spMiddleGroup->get_Name").Text(10, Give(group.name, 99));
    After("IMiddleGroup", "spMiddleGroup->get_Address").Long(110, 2);
    After("IMiddleGroup", "spMiddleGroup->get_PassThrough").Word(114, 1);
    After("IMiddleGroup", "spMiddleGroup->get_Description").Text(116, Give(group.description, 159));
    expected.Text(282, "szMiddlegroupUniqueName is not supported");
    Check("DalGetMiddleGroupData", "GetDalMiddleGroup", [&] { return read.MiddleGroup(group.Id()); });
}

TEST_F(Record, SubGroup)
{
    auto& group = host.freeGroupAddress;
    group.fCentral = VARIANT_TRUE;
    host.neighbour.objects[2].Link(group);
    host.device.objects[1].Link(group);

    After("IGroupAddress", "spSubGroup->get_Parent").Long(2, host.middleGroup.Id()).Long(8, group.Id());
    After("IGroupAddress", "spSubGroup->get_Name").Text(12, Give(group.name, 99));
    After("IGroupAddress", "spSubGroup->get_Address").Long(112, 2);
    After("IGroupAddress", "spSubGroup->get_Description").Text(116, Give(group.description, 159));
    After("IGroupAddress", "spSubGroup->get_PassThrough").Word(276, 0);
    expected.Text(282, "szSubgroupUniqueName is not supported");
    After("IGroupAddress", "spSubGroup->get_Central").Word(382, 1);
    After("IGroupAddress", "spSubGroup->get_Associations");
    After("IRefAssociations", "spRefAssociationCollection->get_Count");
    After("IRefAssociations", "spRefAssociationCollection->get_Item");
    After("IAssociation", "spAssociation->get_Parent");
    After("IDeviceCommunicationObject", "spDevCommObj->get_CommunicationObjectLength").Word(6, 7);
    Check("DalGetSubGroupData", "GetDalSubGroup", [&] { return read.SubGroup(group.Id()); });
}

TEST_F(Record, Link)
{
    expected.Long(2, host.association.Id());
    After("IAssociation", "spAssociation->get_GroupAddress").Long(6, host.groupAddress.Id());
    After("IAssociation", "spAssociation->get_Parent").Long(10, host.device.objects[0].Id());
    After("IAssociation", "spAssociation->get_Send").Word(14, 1);
    After("IAssociation", "spAssociation->get_Acknowledge").Word(16, 0);
    Check("DalGetSubGroupToObjectData", "GetDalSubGroupToObjectData", [&] { return read.Link(host.association.Id()); });
}

TEST_F(Record, DeviceObject)
{
    const AnsiString own = "IDeviceCommunicationObject";
    auto& object = host.neighbour.objects[2];
    static_cast<standin::tagCommunicationSettings&>(object) = SETTINGS;
    object.nLength = 99;
    object.definition.lUniqueNumber = 0x18003;
    const AnsiString links = Give(object.associationsText.emplace(), 999);

    After(own, "spDevComObj->get_Parent").Long(2, host.neighbour.Id()).Long(1016, object.Id());
    After(own, "spDevComObj->get_TransmissionPriority").Word(6, 2);
    After(own, "spDevComObj->get_ReadEnabled").Word(8, 1);
    After(own, "spDevComObj->get_WriteEnabled").Word(10, 0);
    After(own, "spDevComObj->get_CommunicationEnabled").Word(12, 1);
    After(own, "spDevComObj->get_TransmissionEnabled").Word(14, 0);
    After(own, "spDevComObj->get_UpdateEnabled").Word(2130, 1);
    After(own, "spDevComObj->get_CommunicationObjectNumber").Word(1024, 2);
    After(own, "spDevComObj->get_Visible").Word(2028, 1);
    After(own, "spDevComObj->get_AssociationsText").Text(16, links).Text(1028, links);
    expected.Text(2030, "szDeviceObjectUniqueName is not supported");
    After(own, "spDevComObj->get_CommunicationObject").Long(1020, object.definition.Id());
    After("ICommunicationObject", "spCommunicationObj->get_UniqueNumber").Word(2132, 0x8003);
    After("ICommunicationObject", "spCommunicationObj->get_Length").Word(1026, 7);
    Check("DalGetDeviceObjectData", "GetDalDeviceObject", [&] { return read.DeviceObject(object.Id()); });
}

TEST_F(Record, ProgramObject)
{
    const AnsiString own = "ICommunicationObject";
    auto& object = host.program.objects[2];
    static_cast<standin::tagCommunicationSettings&>(object) = SETTINGS;
    object.address = VariantOf(VT_I4, 70000);
    object.lUniqueNumber = 0x18003;
    object.pParameter->lDisplayOrder = 0x10005;

    expected.Long(2, host.program.Id()).Long(224, object.Id());
    After(own, "spCommunicationObj->get_Name").Text(6, Give(object.name, 99));
    After(own, "spCommunicationObj->get_Function").Text(106, Give(object.function, 99));
    After(own, "spCommunicationObj->get_TransmissionPriority").Word(206, 2);
    After(own, "spCommunicationObj->get_ReadEnabled").Word(208, 1);
    After(own, "spCommunicationObj->get_WriteEnabled").Word(210, 0);
    After(own, "spCommunicationObj->get_CommunicationEnabled").Word(212, 1);
    After(own, "spCommunicationObj->get_TransmissionEnabled").Word(214, 0);
    After(own, "spCommunicationObj->get_UpdateEnabled").Word(396, 1);
    After(own, "spCommunicationObj->get_Address").Long(220, 70000);
    After(own, "spCommunicationObj->get_Number").Word(232, 2);
    After(own, "spCommunicationObj->get_Description").Text(236, Give(object.description, 159));
    After(own, "spCommunicationObj->get_UniqueNumber").Word(398, 0x8003);
    After(own, "spCommunicationObj->get_ParentParameter").Long(228, object.pParameter->Id());
    After("IUIParameter", "spParameter->get_DisplayOrder").Long(216, 0x10005);
    After(own, "spCommunicationObj->get_Length").Word(234, 7);
    Check("DalGetCommunicationObjectData", "GetDalCommunicationObject",
          [&] { return read.ProgramObject(object.Id()); });
}

TEST_F(Record, DeviceParameter)
{
    auto& parameter = host.device.parameters[0];
    parameter.value = VariantOf(VT_I4, 70000);

    After("IDeviceParameter", "spDeviceParameter->get_Parent").Long(2, host.device.Id()).Long(6, parameter.Id());
    After("IDeviceParameter", "spDeviceParameter->get_Visible").Word(16, 1);
    expected.Long(18, 70000).Quad(1024, 70000).Text(22, "FEHLER", 1000);
    After("IDeviceParameter", "spDeviceParameter->get_Parameter").Long(10, parameter.definition.Id());
    Check("DalGetDeviceParamData", "GetDalDeviceParam",
          [&] { return read.DeviceParameter(-1, DAL_FIRST, host.device.Id()); });
}

TEST_F(Record, Parameter)
{
    const AnsiString own = "IUIParameter";
    auto& parameter = *host.program.parameters[2];
    parameter.lUniqueNumber = 0x18003;
    parameter.lDisplayOrder = 0x10005;
    parameter.lHighAccess = -1;
    parameter.defaultValue = standin::VariantOfDouble(0.1);

    After(own, "spParameter->get_Parent").Long(2, host.program.Id());
    After(own, "spParameter->get_UniqueNumber").Word(10, 0x8003);
    After(own, "spParameter->get_Name").Text(12, Give(parameter.name, 100).substr(0, 99));
    After(own, "spParameter->get_LowAccess").Word(112, 1);
    After(own, "spParameter->get_HighAccess").Word(114, 2);
    After(own, "spParameter->get_ParentParameterValue").Long(116, 1);
    After(own, "spParameter->get_ParameterType").Long(6, parameter.type.Id());
    After("IParameterType", "RecUIParameter.spParameterType->get_SizeInBits").Word(120, 8);
    After(own, "spParameter->get_Function").Text(122, Give(parameter.function, 3), 100);
    After(own, "spParameter->get_DisplayOrder").Word(222, 5);
    After(own, "spParameter->get_Description").Text(230, Give(parameter.description, 250).substr(0, 159));
    expected.Long(390, parameter.Id());
    After(own, "spParameter->get_ParentParameter").Long(394, parameter.pParent->Id());
    After(own, "spParameter->get_DefaultValue").Long(498, 0x9999999A).Quad(1506, 0x3FB999999999999A);
    expected.Text(502, "FEHLER", 1000);
    Check("DalGetParameterData", "GetDalParameter", [&] { return read.Parameter(parameter.Id()); });
}
