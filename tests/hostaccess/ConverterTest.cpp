/*
 * Checks what converters answer to reads against a sample host, how many host calls the reads cost
 * and what reaches the log. The host records its calls and can be changed or made to fail between
 * two reads, which shows whether an answer was kept or fetched again. The two readers of the
 * fixture work on one TShared: objects filed there by one serve the other, and the open walk of
 * sub groups or of an object's links is shared too. The position in a walk of areas and the paths
 * met on the way belong to the single reader.
 */
#include "standin/host/BoxWatcher.h"
#include "standin/host/Log.h"
#include "tests/hostaccess/Reader.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// Members are destroyed in reverse order, so the readers go before the store, the host and the
// writer they were given, and the log goes last.
struct Converter : testing::Test {
    Converter() { host.SetLocator(false); }

    // Clears the record before the work, so the count covers the work alone and host.calls
    // afterwards holds just its calls.
    template <class TWork>
    size_t CallsOf(const TWork& work)
    {
        host.calls.Clear();
        work();
        return host.calls.Count();
    }

    standin::TLog log;
    CDazuLogging writer;
    standin::TSampleHost host;
    TShared shared;
    TReader reader{shared, host.device, &writer};
    TReader second{shared, host.device, &writer};
};

} // namespace

TEST(Requests, EveryKindIsWalkedAndFoundWithAndWithoutTheLocator)
{
    for (const bool fLocator : {true, false}) {
        standin::TSampleHost host;
        const std::vector<TRequest> requests = PrepareRequests(host, fLocator);
        // The used reader keeps its store through all requests of a round, so later requests meet
        // what earlier ones loaded. The reader made inside the loop starts with an empty store.
        TShared usedShared;
        TReader usedReader(usedShared, host.device);
        for (const TRequest& request : requests) {
            SCOPED_TRACE(Format("%s, locator %d", request.szName, fLocator));
            TShared shared;
            TReader reader(shared, host.device);
            EXPECT_EQ(request.Ask(reader), request.expected);
            EXPECT_EQ(request.Ask(usedReader), request.expected);
        }
    }
}

TEST_F(Converter, KeepsAPositionForEachKindAndConverter)
{
    const LONG lProject = host.project.Id();
    EXPECT_EQ(reader.Next(Project), host.foreignProject.Id());

    TAnswers lines;
    for (LONG lArea = reader.First(Area, lProject); IsObject(lArea); lArea = reader.Next(Area, lProject)) {
        // The inner walk uses the same reader with another kind. Its closing S_FALSE is stored
        // with the ids, hence one S_FALSE per area below.
        for (const LONG lLine : reader.Walk(Line, lArea))
            lines.push_back(lLine);
        // Neither a read by id nor another converter's walk of the same areas may move the outer
        // walk.
        reader.One(Area, host.project.areas[1].Id());
        second.Walk(Area, lProject);
    }
    EXPECT_THAT(lines, ElementsAre(host.line.Id(), host.area.lines[1].Id(), S_FALSE,
                                   host.project.areas[1].lines[0].Id(), S_FALSE));
    EXPECT_EQ(reader.Next(Area, lProject), S_FALSE);
}

TEST_F(Converter, RefusesOtherAccessModesAndLeavesTheWalkAlone)
{
    TReader logging(shared, host.device, &writer, true);
    const std::tuple<TKind, const char*, LONG> kinds[] = {
        {Project, "GetProject", -1},
        {Area, "GetArea", host.project.Id()},
        {Line, "GetLine", host.area.Id()},
        {MainGroup, "GetMainGroup", -1},
        {MiddleGroup, "GetMiddleGroup", host.mainGroup.Id()},
        {SubGroup, "GetSubGroup", host.middleGroup.Id()},
        {DeviceObject, "GetDeviceCommunicationObject", -1},
        {ProgramObject, "GetCommunicationObject", host.program.parameters[0]->Id()},
        {DeviceParameter, "GetDeviceParameter", host.device.Id()},
        {LinkOfSubGroup, "GetAssociation", host.groupAddress.Id()}};
    for (const auto& [eKind, szMethod, lParentId] : kinds) {
        // The full walk supplies the expected second answer. First then opens the walk anew, and
        // after three refused reads Next still has to give walk.at(1).
        const TAnswers walk = logging.Walk(eKind, lParentId);
        logging.First(eKind, lParentId);
        for (const int nAccess : {0, 4, -1}) {
            EXPECT_EQ(logging.Read(eKind, nAccess, -1, lParentId), E_INVALIDARG);
            EXPECT_EQ(log.Lines().back(), Format("2 TDazUToCdiConverter::%s# -ERROR- nAccess = %d", szMethod, nAccess));
        }
        EXPECT_EQ(logging.Next(eKind, lParentId), walk.at(1)) << szMethod;
    }

    EXPECT_EQ(logging.First(Parameter), E_INVALIDARG);
    // \xFC is a single byte, the ü of the Western Windows code page. The t after it is no hex
    // digit and so ends the escape.
    EXPECT_EQ(log.Lines().back(),
              "2 TDazUToCdiConverter::GetParameter# -ERROR- DAL_FIRST, DAL_NEXT wird nicht unterst\xFCtzt");
    // Mode 4 was refused above for LinkOfSubGroup, but it is valid for LinkBetween, with the ids
    // of a group address and an object.
    EXPECT_EQ(logging.Read(LinkBetween, 4, host.groupAddress.Id(), host.device.objects[0].Id()), host.association.Id());
}

TEST_F(Converter, ServesFromTheIdDatabaseWithoutAHostCall)
{
    const auto readAll = [&] {
        reader.Walk(SubGroup, host.middleGroup.Id());
        reader.One(SubGroup, host.freeGroupAddress.Id());
        reader.One(MiddleGroup, host.middleGroup.Id());
        reader.Walk(DeviceObject);
        reader.Walk(ProgramObject, host.program.parameters[0]->Id());
        reader.One(DeviceParameter, host.device.parameters[2].Id());
        reader.One(LinkOfObject, host.association.Id());
        reader.One(LinkOfObject, host.neighbour.objects[0].associations[0].Id());
        reader.One(DeviceParameter, host.device.parameters[0].Id());
        reader.GetParentDeviceId();
        reader.GetParentProjectId();
        reader.GetApplicationProgramId();
    };
    readAll();
    EXPECT_EQ(CallsOf(readAll), 0u);
    // No read above named parameters[1]. That it costs no host call shows that loading others has
    // filed it in the shared store.
    EXPECT_EQ(CallsOf([&] { second.One(DeviceParameter, host.device.parameters[1].Id()); }), 0u);

    // The locator is asked first each time, but what a search has found is not searched for again.
    auto& program = host.AddProgram();
    const LONG lParameter = program.AddParameter(L"").Id();
    host.project.AddDevice(program);
    reader.One(Parameter, lParameter);
    host.calls.Clear();
    EXPECT_EQ(reader.One(Parameter, lParameter), lParameter);
    EXPECT_THAT(host.calls.Names(), ElementsAre("IDevice::get_DomRoot", "IDomRoot::QueryInterface"));
}

TEST_F(Converter, LoadsEachGroupAddressWithFourHostCalls)
{
    const size_t nBefore = CallsOf([&] { reader.First(SubGroup); });
    for (SHORT nAddress = 10; nAddress < 210; ++nAddress)
        host.middleGroup.AddGroupAddress(nAddress);
    EXPECT_EQ(CallsOf([&] { second.First(SubGroup); }), nBefore + 4 * 200);
    // The reader's own load came before the new addresses, but the second reader's load has put
    // them in the shared list. 202 is 2 from the sample plus 200 new ones, and 1 is the closing
    // S_FALSE.
    EXPECT_EQ(reader.Walk(SubGroup, host.middleGroup.Id()).size(), 202u + 1);
}

TEST_F(Converter, FetchesOnlyTheMainGroupsAgainAfterAReset)
{
    reader.Walk(MainGroup);
    reader.First(SubGroup);
    reader.ResetLoadedFlags();
    EXPECT_EQ(CallsOf([&] { reader.First(SubGroup); }), 0u);
    // The walk had already run to its end. Getting mainGroups[1] shows that the position went back
    // to the first entry, from which Next goes on.
    EXPECT_EQ(reader.Next(MainGroup), host.project.mainGroups[1].Id());
    EXPECT_EQ(host.calls.Count("get_MainGroups"), 1u);
}

TEST_F(Converter, DeliversEveryObjectToAClientThatReadsTheLinksOfEach)
{
    auto& objects = host.device.objects;
    const LONG lLink = objects[1].Link(host.freeGroupAddress).Id();
    for (const bool fLocator : {true, false}) {
        host.SetLocator(fLocator);
        TShared own;
        TReader client(own, host.device), setter(own, host.device);
        TAnswers seen;
        for (LONG lObject = client.First(DeviceObject); IsObject(lObject); lObject = client.Next(DeviceObject)) {
            seen.insert(seen.end(), {lObject, client.First(LinkOfObject, lObject)});
            // Another converter on the same store reads a link while the client is between two
            // objects. This must neither end the client's walk nor change its answers.
            setter.One(LinkOfObject, lLink);
        }
        EXPECT_THAT(seen, ElementsAre(objects[0].Id(), host.association.Id(), objects[1].Id(), lLink, objects[2].Id(),
                                      S_FALSE));
    }
}

TEST_F(Converter, EndsAWalkOfProgramObjectsWhoseLoadKeepsBreakingOff)
{
    auto& objects = host.program.objects;
    // Taken before the swap. The walk must keep this order although the host's collection now has
    // the two the other way round; the third object, left without a parameter, breaks the load
    // off.
    const TAnswers expected{objects[0].Id(), objects[1].Id(), S_FALSE};
    std::swap(objects.items[0], objects.items[1]);
    objects[2].pParameter = nullptr;
    EXPECT_EQ(reader.Walk(ProgramObject, host.program.parameters[0]->Id()), expected);
    EXPECT_EQ(reader.One(ProgramObject, objects[2].Id()), S_FALSE);

    // A load that broke off does not count as done: once the object has a parameter, the next read
    // finds it.
    objects[2].pParameter = host.program.parameters[1];
    EXPECT_EQ(reader.One(ProgramObject, objects[2].Id()), objects[2].Id());
}

TEST_F(Converter, FindsTheEndsOfASubGroupsLinksByTheirPaths)
{
    auto& object = host.foreignDevice.objects[1];
    object.Link(host.freeGroupAddress);
    // This walk leaves the reader the paths of the links' ends, which lead the reads below to the
    // objects without a search.
    reader.Walk(LinkOfSubGroup, host.freeGroupAddress.Id());

    host.calls.Clear();
    EXPECT_EQ(reader.One(Device, host.foreignDevice.Id()), host.foreignDevice.Id());
    EXPECT_EQ(reader.One(DeviceObject, object.Id()), object.Id());
    EXPECT_EQ(host.calls.Count("get_Item"), 0u);

    // The path kept for this id leads to a device, which is not a device object, hence
    // E_NOINTERFACE.
    EXPECT_EQ(reader.One(DeviceObject, host.foreignDevice.Id()), E_NOINTERFACE);
    EXPECT_EQ(reader.One(Device, object.Id()), S_FALSE);
    // The paths stay with the reader that met them, so the second reader cannot find the foreign
    // object.
    EXPECT_EQ(second.One(DeviceObject, object.Id()), S_FALSE);

    host.calls.Fail("GetObjectFromPath", E_FAIL);
    EXPECT_EQ(reader.One(Device, host.foreignDevice.Id()), host.foreignDevice.Id());
}

TEST_F(Converter, TakesTheLocatorsWordUnlessItFails)
{
    host.SetLocator(true);
    const std::pair<TKind, LONG> known[] = {{Device, host.device.Id()},
                                            {DeviceObject, host.device.objects[0].Id()},
                                            {ProgramObject, host.program.objects[0].Id()},
                                            {Parameter, host.program.parameters[0]->Id()}};
    // S_FALSE, and S_OK without an object, are taken as "not there" and end the read, though a
    // search would find these ids. E_FAIL leads to that search and so to lId.
    for (const HRESULT hr : {S_FALSE, S_OK, E_FAIL}) {
        host.calls.Fail("LocateObject", hr);
        for (const auto& [eKind, lId] : known)
            EXPECT_EQ(reader.One(eKind, lId), FAILED(hr) ? lId : S_FALSE) << eKind << " after " << hr;
    }
}

TEST_F(Converter, PassesOverAProjectWhoseDevicesCannotBeRead)
{
    host.calls.Fail("get_Devices", E_FAIL, &host.project);
    EXPECT_EQ(reader.One(Device, host.foreignDevice.Id()), host.foreignDevice.Id());
}

TEST_F(Converter, CountsAnIrregularTrueAsVisibleOnlyInThePairSearch)
{
    // COM's true is VARIANT_TRUE, which is -1. A 1 is nonzero but not equal to it: reads by object
    // or by link id skip the object, while the pair search accepts it.
    host.device.objects[0].fVisible = host.neighbour.objects[0].fVisible = 1;
    for (standin::TDevice* pDevice : {&host.device, &host.neighbour}) {
        auto& object = pDevice->objects[0];
        EXPECT_EQ(reader.First(LinkOfObject, object.Id()), S_FALSE);
        EXPECT_EQ(reader.One(LinkOfObject, object.associations[0].Id()), S_FALSE);
        EXPECT_EQ(reader.One(LinkBetween, host.groupAddress.Id(), object.Id()), object.associations[0].Id());
    }
}

TEST_F(Converter, IndexesTheLinksOnceOnlyButFindsLaterOnesInTheHost)
{
    auto& object = host.device.objects[0];
    host.calls.Fail("get_Associations", E_FAIL);
    EXPECT_EQ(reader.First(LinkOfObject, object.Id()), S_FALSE);
    host.calls.Heal();
    // The links were indexed while the call failed, and the index is not built again, so the
    // object stays without links here. The pair below is looked up in the host itself.
    EXPECT_EQ(reader.First(LinkOfObject, object.Id()), S_FALSE);
    EXPECT_EQ(reader.One(LinkBetween, host.groupAddress.Id(), object.Id()), host.association.Id());

    host.calls.Clear();
    EXPECT_EQ(reader.One(LinkOfObject, host.association.Id()), host.association.Id());
    EXPECT_EQ(host.calls.Count("get_ParentCollection"), 0u);
}

TEST_F(Converter, HandsBackTheRecordThatWasFiledWithAParameter)
{
    auto& value = host.device.parameters[0];
    shared.idManager.Set(value.Id(), value.Ptr(), tagRecDeviceParameter{host.device.Ptr(), nullptr});
    CComPtr<IDeviceParameter> spValue;
    tagRecDeviceParameter recValue;
    ASSERT_EQ(reader.GetDeviceParameterFromId(spValue, recValue, value.Id()), S_OK);
    EXPECT_EQ(recValue.spDevice.Get(), host.device.Ptr().Get());

    auto& program = host.AddProgram();
    auto& parameter = program.AddParameter(L"");
    host.project.AddDevice(program);
    CComPtr<IUIParameter> spParameter;
    // Starts with another program set, so that the empty field afterwards shows that the search
    // cleared it.
    tagRecUIParameter rec{host.program.Ptr(), nullptr, nullptr};
    ASSERT_EQ(reader.GetParameterFromId(spParameter, rec, parameter.Id()), S_OK);
    EXPECT_FALSE(rec.spApplicationProgram);

    shared.idManager.Set(parameter.Id(), spParameter, tagRecUIParameter{program.Ptr(), nullptr, nullptr});
    ASSERT_EQ(reader.GetParameterFromId(spParameter, rec, parameter.Id()), S_OK);
    EXPECT_EQ(rec.spApplicationProgram.Get(), program.Ptr().Get());
}

TEST_F(Converter, TellsTheUserOfANextUnderAnotherIdEvenWithTheLogOff)
{
    standin::TBoxWatcher watcher;
    const std::tuple<TKind, LONG, LONG, const char*, const char*> cases[] = {
        {SubGroup, host.middleGroup.Id(), 7, "GetSubGroup", "NextSubGroupFromMiddleGroup"},
        {LinkOfObject, host.device.objects[0].Id(), host.device.objects[1].Id(), "GetAssociation",
         "NextAssociationDevCommObj"}};
    for (const auto& [eKind, lOpened, lOther, szMethod, szCall] : cases) {
        reader.First(eKind, lOpened);
        // The id that opened the walk is kept in the shared store, so the second reader's Next is
        // held against the id the first reader passed to First.
        EXPECT_EQ(second.Next(eKind, lOther), E_INVALIDARG);

        const AnsiString text =
            Format("m_RefIdManager.%s Wrong Id: expected: %ld; received: %ld", szCall, lOpened, lOther);
        ASSERT_THAT(watcher.Messages(), ElementsAre(text));
        EXPECT_THAT(watcher.Boxes()[0].Details, StartsWith(Format("Function: TDazUToCdiConverter::%s", szMethod)));
        EXPECT_THAT(log.Lines(), ElementsAre(Format("2 TDazUToCdiConverter::%s# -ERROR- ", szMethod) + text));
        watcher.Clear();
        log.Clear();
    }
}

TEST_F(Converter, GivesTheHostsResultInPlaceOfAnIdAndDoesNotKeepIt)
{
    TReader logging(shared, host.device, &writer, true);
    host.device.pProgram = nullptr;
    // 1 is S_FALSE itself, given in the place of an id. The failures set here stay on until Heal;
    // the right ids near the end show that none of these results was kept.
    EXPECT_EQ(logging.GetApplicationProgramId(), 1);
    EXPECT_EQ(log.Lines().back(),
              "0 TDazUToCdiConverter::GetApplicationProgramId# -S_FALSE- m_spDevice->get_ApplicationProgram1");

    host.calls.Fail("get_Project", S_FALSE);
    EXPECT_EQ(logging.GetParentProjectId(), 1);
    EXPECT_EQ(log.Lines().back(), "0 TDazUToCdiConverter::GetParentProjectId# -S_FALSE- GetParentProject  hr = 1");

    host.calls.Fail("QueryInterface", S_FALSE);
    EXPECT_EQ(logging.GetParentDeviceId(), 1);
    EXPECT_EQ(log.Lines().back(),
              "0 TDazUToCdiConverter::GetParentDeviceId# -S_FALSE- spDevice->QueryInterface hr = 1");

    host.calls.Heal();
    host.device.pProgram = &host.program;
    host.device.Offer(__uuidof(ILegacyObjectId), false);
    // A missing interface gives -1 here, while GetCOMId below passes on E_NOINTERFACE and gives -1
    // for a null pointer.
    EXPECT_EQ(logging.GetParentDeviceId(), -1);
    host.device.Offer(__uuidof(ILegacyObjectId), true);
    EXPECT_EQ(logging.GetParentDeviceId(), host.device.Id());
    EXPECT_EQ(logging.GetParentProjectId(), host.project.Id());
    EXPECT_EQ(logging.GetApplicationProgramId(), host.program.Id());

    EXPECT_EQ(logging.GetCOMId(host.root.Ptr()), E_NOINTERFACE);
    EXPECT_EQ(logging.GetCOMId(nullptr), -1);
}

TEST_F(Converter, LogsItsEntriesOnlyWhileTheSwitchIsOn)
{
    // The temporary reader is destroyed at the end of this statement, so its destructor's line is
    // already in the log when it is compared.
    TReader(shared, host.device, &writer, true).One(Parameter, host.program.parameters[0]->Id());
    EXPECT_THAT(log.Lines(),
                ElementsAre("0 TDazUToCdiConverter::TDazUToCdiConverter#", "0 TDazUToCdiConverter::GetParameter#",
                            "0 TDazUToCdiConverter::GetParameterFromId#", "0 TDazUToCdiConverter::LoadAllParameters#",
                            "0 TDazUToCdiConverter::GetCOMId#", "0 TDazUToCdiConverter::GetCOMId#",
                            "0 TDazUToCdiConverter::GetCOMId#",
                            "0 TDazUToCdiConverter::GetParameterFromId# - Parameter aus Manager geladen",
                            "0 TDazUToCdiConverter::~TDazUToCdiConverter#"));

    log.Clear();
    // The reader gets to its area through the line, so it meets this failure; with the switch off
    // not even the error is logged.
    host.calls.Fail("get_Line", E_FAIL);
    reader.First(Area);
    EXPECT_THAT(log.Lines(), IsEmpty());
}
