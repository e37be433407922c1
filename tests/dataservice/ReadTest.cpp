#include "tests/dataservice/ServiceTest.h"
#include "tests/support/Allocations.h"

using testing::ElementsAre;

using Read = TServiceTest;

TEST_F(Read, WalksTheChildrenOfTheParentThatItNames)
{
    const auto& objects = host.device.objects;
    const auto& parameters = host.device.parameters;
    const LONG lFirstParameterId = host.program.parameters[0]->Id();

    EXPECT_THAT(read.Walk(2, [&](int n) { return read.Area(-1, n, host.project.Id()); }),
                ElementsAre(host.area.Id(), host.project.areas[1].Id()));
    EXPECT_THAT(read.Walk(2, [&](int n) { return read.Line(-1, n, host.area.Id()); }),
                ElementsAre(host.line.Id(), host.area.lines[1].Id()));
    EXPECT_THAT(read.Walk(6, [&](int n) { return read.MainGroup(-1, n); }),
                ElementsAre(host.mainGroup.Id(), host.project.mainGroups[1].Id()));
    EXPECT_THAT(read.Walk(2, [&](int n) { return read.MiddleGroup(-1, n, host.mainGroup.Id()); }),
                ElementsAre(host.middleGroup.Id(), host.mainGroup.middleGroups[1].Id()));
    EXPECT_THAT(read.Walk(8, [&](int n) { return read.SubGroup(-1, n, host.middleGroup.Id()); }),
                ElementsAre(host.groupAddress.Id(), host.freeGroupAddress.Id()));
    EXPECT_THAT(read.Walk(10, [&](int n) { return read.Link(-1, n, -1, host.groupAddress.Id()); }),
                ElementsAre(objects[0].Id(), host.neighbour.objects[0].Id()));
    EXPECT_THAT(read.Walk(1016, [&](int n) { return read.DeviceObject(-1, n, host.device.Id()); }),
                ElementsAre(objects[0].Id(), objects[1].Id(), objects[2].Id()));
    EXPECT_THAT(read.Walk(224, [&](int n) { return read.ProgramObject(-1, n, lFirstParameterId); }),
                ElementsAre(host.program.objects[0].Id(), host.program.objects[1].Id()));
    EXPECT_THAT(read.Walk(6, [&](int n) { return read.DeviceParameter(-1, n, host.device.Id()); }),
                ElementsAre(parameters[0].Id(), parameters[1].Id(), parameters[2].Id()));
}

TEST_F(Read, UnknownIdIsNotFound)
{
    const auto expectNotFound = [&](HRESULT hr, const AnsiString& filler, const AnsiString& lookup) {
        EXPECT_EQ(hr, S_FALSE) << filler;
        EXPECT_THAT(Remarks(), ElementsAre("0 TDalStruct::" + filler + "# -S_FALSE- " + lookup,
                                           testing::EndsWith("# -S_FALSE- m_DalStruct." + filler)));
        log.Clear();
    };
    expectNotFound(read.Project(7), "GetDalProject", "GetProject");
    expectNotFound(read.Area(7), "GetDalArea", "GetArea");
    expectNotFound(read.Line(7), "GetDalLine", "GetLine");
    expectNotFound(read.Device(7), "GetDalDevice", "GetDeviceFromId");
    expectNotFound(read.MiddleGroup(7), "GetDalMiddleGroup", "GetMiddleGroup()");
    expectNotFound(read.SubGroup(7), "GetDalSubGroup", "GetSubGroup");
    expectNotFound(read.Link(7), "GetDalSubGroupToObjectData", "GetAssociation");
    expectNotFound(read.DeviceObject(7), "GetDalDeviceObject", "GetDeviceCommunicationObject");
    expectNotFound(read.ProgramObject(7), "GetDalCommunicationObject", "GetCommunicationObject");
    expectNotFound(read.DeviceParameter(7), "GetDalDeviceParam", "GetDeviceParameter");
    expectNotFound(read.Parameter(7), "GetDalParameter", "GetParameter");
    EXPECT_TRUE(read.record.Equals(ReplyArea()));

    expectNotFound(read.MainGroup(7), "GetDalMainGroup", "GetMainGroup(&spMainGroup, lMainGroupId)");
    EXPECT_TRUE(read.record.Equals(ReplyArea().Long(2, host.project.Id())));
}

TEST_F(Read, RefusesWhatItDoesNotServe)
{
    EXPECT_EQ(read.Device(host.device.Id(), DAL_FIRST), E_INVALIDARG);
    EXPECT_EQ(read.Project(host.project.Id(), DAL_NEXT), E_INVALIDARG);
    EXPECT_EQ(read.Parameter(host.program.parameters[0]->Id(), DAL_FIRST), E_INVALIDARG);
    EXPECT_EQ(read.MainGroup(host.mainGroup.Id(), 0), E_INVALIDARG);
    EXPECT_EQ(read.Link(-1, 4, host.device.objects[0].Id(), host.groupAddress.Id()), E_INVALIDARG);
    EXPECT_EQ(read.DeviceObject(-1, 4, 7), E_INVALIDARG);
    EXPECT_EQ(facade.DalGetLineData(DAL_ONE, host.line.Id(), -1, nullptr), E_INVALIDARG);
    EXPECT_EQ(facade.DalGetProgramDescriptionData(DAL_ONE, 1, 1, read.record.As<tagDalProgramDescription>()),
              E_NOTIMPL);

    EXPECT_TRUE(read.record.Equals(ReplyArea()));
    EXPECT_THAT(
        Remarks(),
        ElementsAre(
            "2 TCdiFunction::DalGetDeviceData# -ERROR- nAccess = 1  DAL_FIRST",
            "2 TCdiFunction::DalGetProjectData# -ERROR- nAccess = 2  DAL_NEXT",
            "2 TCdiFunction::DalGetParameterData# -ERROR- nAccess = 1  DAL_FIRST",
            "2 TCdiFunction::DalGetMainGroupData# -ERROR- nAccess = 0  <DalAccess = unbekannt> #0",
            "2 TCdiFunction::DalGetSubGroupToObjectData# -ERROR- nAccess = 4  <DalAccess = unbekannt> #4",
            "2 TCdiFunction::DalGetDeviceObjectData# -ERROR- lDeviceId != IDevice.Id; lDeviceId = 7; IDevice.Id = " +
                std::to_string(host.device.Id()),
            "2 TDalStruct::GetDalLine# -ERROR- _pDalLine",
            "2 TCdiFunction::DalGetLineData# -ERROR- m_DalStruct.GetDalLine"));
}

TEST_F(Read, AsksOnlyOnceForTheObjectsAroundAParameter)
{
    host.SetLocator(false);
    auto& parameter = host.device.parameters[2];
    const auto readBoth = [&] {
        EXPECT_EQ(read.DeviceParameter(parameter.Id()), S_OK);
        EXPECT_EQ(read.Parameter(parameter.definition.Id()), S_OK);
        return std::exchange(read.record, ReplyArea());
    };
    const TByteImage first = readBoth();

    for (const char* szCall : {"get_Parent", "get_Parameter", "get_ParameterType", "get_ParentParameter"})
        host.calls.Fail(szCall, E_FAIL);
    EXPECT_TRUE(readBoth().Equals(first));
}

TEST_F(Read, WritesNoLineWhileTheLogIsOff)
{
    log.Clear();
    host.device.objects[0].associationsText = WideString(1000, L'x');
    host.line.address = standin::VariantOf(VT_EMPTY);
    {
        TCdiFunction quietFacade(&writer, false, host.device.Ptr());
        TReader quiet(quietFacade);
        EXPECT_EQ(quiet.DeviceObject(host.device.objects[0].Id()), S_OK);
        EXPECT_EQ(quiet.DeviceObject(-1, DAL_FIRST, host.neighbour.Id()), E_INVALIDARG);
        EXPECT_EQ(quiet.Line(host.line.Id()), E_INVALIDARG);
        EXPECT_EQ(quiet.Line(host.line.Id(), 4), E_INVALIDARG);
    }
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

TEST_F(Read, MakesNoTextWhileTheLogIsOff)
{
    TCdiFunction quietFacade(&writer, false, host.device.Ptr());
    TReader quiet(quietFacade);
    host.device.address = standin::VariantOfDouble(1.0);
    const LONG lObjectId = host.device.objects[0].Id();
    const LONG lForeignObjectId = host.neighbour.objects[0].Id();
    const std::tuple<const char*, std::function<HRESULT()>, HRESULT> requests[] = {
        {"links of a group address", [&] { return quiet.Link(-1, DAL_FIRST, -1, host.groupAddress.Id()); }, S_OK},
        {"links of an object of another device", [&] { return quiet.Link(-1, DAL_FIRST, lForeignObjectId); }, S_OK},
        {"flag of an object", [&] { return quietFacade.SqlSetDeviceObjectReadFlag(lObjectId, true); }, S_OK},
        {"flag of a link", [&] { return quietFacade.SqlSetSubGroupToObjectSendFlag(host.association.Id(), true); },
         S_OK},
        {"access mode", [&] { return quiet.MainGroup(host.mainGroup.Id(), 4); }, E_INVALIDARG},
        {"type of an address", [&] { return quiet.Device(host.device.Id()); }, E_INVALIDARG},
    };
    for (const auto& [szName, request, hrExpected] : requests) {
        SCOPED_TRACE(szName);
        // Once the objects are known and the host's record of calls has room, these need no memory of their own.
        EXPECT_EQ(request(), hrExpected);
        host.calls.Clear();
        const long nBefore = OperatorNewCalls();
        const HRESULT hr = request();
        const long nAllocations = OperatorNewCalls() - nBefore;
        EXPECT_EQ(hr, hrExpected);
        EXPECT_EQ(nAllocations, 0);
    }
}
