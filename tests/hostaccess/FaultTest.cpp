/*
 * Breaks the host calls behind each read request, one at a time, and checks what the reader
 * answers. A first run without a fault records the calls of a request; then the request is run
 * again for the chosen positions in that list, and a function passed to the sweep judges each
 * outcome. The sweeps differ in what the broken call returns: an error, S_FALSE, or S_OK with
 * nothing delivered. Some kinds may end early without telling the failure, so a separate test
 * holds them to the exact result, and the last test compares the error lines logged in a sweep
 * with a table by method.
 */
#include "standin/host/BoxWatcher.h"
#include "standin/host/Log.h"
#include "tests/hostaccess/Reader.h"
#include "tests/support/FaultSweep.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

using testing::AnyOf;
using testing::AnyOfArray;
using testing::Each;

namespace {

using TRun = std::function<void(const TRequest&, TReader&, TFault&)>;

struct TSweep {
    HRESULT hr = E_SWEPT;
    bool fLocator = false;
    bool fLog = false;

    /// Most calls read an id, always by the same code: the other sweeps break only the first such call of a name.
    bool fEveryIdRead = false;
};

// Recorded names carry the interface in front, so the test is on the end.
// "IDomRoot::QueryInterface", with which the locator is asked for, counts as such a read too.
bool ReadsAnId(const AnsiString& call)
{
    return call.ends_with("QueryInterface") || call.ends_with("GetLegacyId");
}

/// Breaks the calls of each request in turn, on a new converter each time, so that every load is reached.
/// Reading changes nothing, so one host serves all runs.
void SweepRequests(const TSweep& sweep, const TRun& run)
{
    // A Next after a broken First can bring up the box about a wrong id, so the watcher has to be
    // there for the whole sweep.
    const standin::TBoxWatcher watcher;
    const CDazuLogging writer;
    standin::TSampleHost host;
    for (const TRequest& request : PrepareRequests(host, sweep.fLocator)) {
        const auto runWithFaultAt = [&](size_t n) {
            TShared shared;
            TReader reader(shared, host.device, &writer, sweep.fLog);
            TFault fault(host.calls, n, sweep.hr);
            // Comes after the reader is made and before the fault is armed, so that n counts from
            // the first call of the request and not from the reader's construction.
            host.calls.Clear();
            fault.Arm();
            run(request, reader, fault);
        };
        // A position no request reaches: this run checks the answers of a working host and leaves
        // the list of calls for the loop below.
        runWithFaultAt(SIZE_MAX);

        std::set<AnsiString> met;
        size_t n = 0;
        // The loop needs the names of the plain run to stay as they were, while the runs inside it
        // clear and refill the host's record.
        for (const AnsiString& call : host.calls.Names()) {
            ++n;
            // The insert has to come first, so that a name is noted whatever the other conditions
            // say. With GetLegacyId of one interface at calls 2, 5 and 7, the fault is set at 2
            // alone unless fEveryIdRead is on; n still counts the calls passed over.
            if (met.insert(call).second || sweep.fEveryIdRead || !ReadsAnId(call))
                runWithFaultAt(n);
            // Reader and store are gone with the lambda's scope, so a reference left now was not
            // released after the fault.
            EXPECT_EQ(host.References(), 0);
            // Ends the sweep at the first failure, which names the request and the broken call;
            // later runs on the same host would only repeat it.
            ASSERT_FALSE(testing::Test::HasFailure()) << request.szName << ", call " << n << ": " << call;
        }
    }
}

/// An id that cannot be read matches nothing, a locator that cannot be asked is passed over, and a number that is
/// not delivered stays 0.
bool GoesUnnoticed(const TFault& fault)
{
    const auto is = [&](const char* szMethod) { return fault.Call().ends_with(szMethod); };
    // A count or visibility goes unnoticed just with S_OK: the 0 left behind then reads as an
    // empty collection or an invisible object. With S_FALSE or an error the same calls are
    // reported.
    return ReadsAnId(fault.Call()) || is("get_DomRoot") || is("LocateObject") ||
           (fault.Result() == S_OK && (is("get_Count") || is("get_Visible")));
}

/// These serve what a failed load has filed, or go on with the next project.
bool ForgivesFaults(TKind eKind)
{
    // The comparison takes in LinkOfObject and the kinds declared after it, so the place of a new
    // kind in TKind decides whether its faults are forgiven.
    return eKind == Device || eKind == ProgramObject || eKind >= LinkOfObject;
}

void ExpectToldResult(const TRequest& request, TReader& reader, TFault& fault)
{
    TAnswers answers = request.Ask(reader);
    // Has to come before the second Ask below, which expects a working host.
    fault.Disarm();
    // A call that reports success but delivers nothing is told to the client as S_FALSE.
    const HRESULT hrTold = fault.Result() == S_OK ? S_FALSE : fault.Result();
    if (!fault.Reached()) {
        EXPECT_EQ(answers, request.expected);
    } else if (GoesUnnoticed(fault) || ForgivesFaults(request.eKind)) {
        // E_INVALIDARG is allowed because a Next may follow a First that the fault kept from
        // opening the walk.
        EXPECT_THAT(answers, Each(AnyOf(AnyOfArray(request.expected), hrTold, S_FALSE, E_INVALIDARG)));
    } else {
        // The answers must be right up to the fault and end with its result. If {11, 12, S_FALSE}
        // was expected and the second answer broke, two answers came: the copy is cut to {11, 12}
        // and its last entry replaced, which gives {11, E_SWEPT}.
        TAnswers brokenOff = request.expected;
        brokenOff.resize(answers.size());
        brokenOff.back() = hrTold;
        EXPECT_EQ(answers, brokenOff);
        // Asked of the same reader, so this also shows that the failure was not kept.
        EXPECT_EQ(request.Ask(reader), request.expected) << "once the host works again";
    }
}

} // namespace

TEST(HostFaults, AFailureGivesTheToldResult)
{
    // The one sweep that breaks each id read and not just the first of a name.
    SweepRequests({.fEveryIdRead = true}, ExpectToldResult);
}

TEST(HostFaults, AFailureGivesTheToldResultWithTheLocator)
{
    SweepRequests({.fLocator = true}, ExpectToldResult);
}

TEST(HostFaults, ANoneEndsTheRequest)
{
    SweepRequests({.hr = S_FALSE}, ExpectToldResult);
}

TEST(HostFaults, ASuccessWithoutAnObjectCountsAsNone)
{
    SweepRequests({.hr = S_OK}, ExpectToldResult);
}

// The sweeps accept an early end from these kinds, so they would not notice a failure that is passed off as one.
TEST(HostFaults, EndTheSearchForADeviceOrALink)
{
    standin::TSampleHost host;
    // With the locator on, a device could be found without the search that these cases break.
    host.SetLocator(false);
    const LONG lGroup = host.groupAddress.Id();
    const auto& object = host.neighbour.objects[0];
    // Each request must answer with the failure itself and not with S_FALSE. The foreign device
    // lies in another project, so its search goes through the neighbours and then the projects;
    // the interface in front of get_Item selects which of the two loops breaks.
    const std::pair<const char*, TRequest> cases[] = {
        {"IDevices::get_Item", {"neighbours", Device, host.foreignDevice.Id(), -1, {E_SWEPT}}},
        {"IProjects::get_Item", {"projects", Device, host.foreignDevice.Id(), -1, {E_SWEPT}}},
        {"get_Visible", {"link by id", LinkOfObject, object.associations[0].Id(), -1, {E_SWEPT}}},
        {"get_Associations", {"links of an object", LinkOfObject, std::nullopt, object.Id(), {E_SWEPT}}},
        {"IDevice::get_Path", {"links of a sub group", LinkOfSubGroup, std::nullopt, lGroup, {E_SWEPT}}},
        {"get_GroupAddress", {"pair", LinkBetween, lGroup, object.Id(), {E_SWEPT}}}};
    for (const auto& [szCall, request] : cases) {
        TShared shared;
        TReader reader(shared, host.device);
        host.calls.Fail(szCall, E_SWEPT);
        EXPECT_EQ(request.Ask(reader), request.expected) << request.szName;
        host.calls.Heal();
    }
}

TEST(HostFaults, AreLoggedUnderTheMethodThatMetThem)
{
    standin::TLog log;
    SweepRequests({.fLog = true}, [&](const TRequest& request, TReader& reader, TFault&) { request.Ask(reader); });
    std::set<AnsiString> lines;
    for (const AnsiString& line : log.Lines())
        if (line.starts_with("2 "))
            lines.insert(line);

    std::map<AnsiString, std::set<AnsiString>> logged;
    // Runs of three or more digits become N, with a minus sign before them, so ids and error codes
    // do not tie the table to their values. "expected: 0; received: 1234" becomes "expected: 0;
    // received: N", and the 2 in spDevParameterCollection2 stays.
    const std::regex layout("2 TDazUToCdiConverter::(\\w+)# -ERROR- (.*)"), number("-?\\d{3,}");
    for (const AnsiString& line : lines) {
        std::smatch parts;
        ASSERT_TRUE(std::regex_match(line, parts, layout)) << line;
        logged[parts[1]].insert(std::regex_replace(parts.str(2), number, "N"));
    }

    // clang-format off
    const std::map<AnsiString, std::set<AnsiString>> expected = {
        {"GetCOMId", {"_spDomBaseObject->QueryInterface hr = N"}},
        {"GetParentDeviceId", {"spDevice->QueryInterface hr = N"}},
        {"GetParentLine", {"m_spDevice->get_Line"}},
        {"GetParentArea", {"GetParentLine", "spLine->get_Area"}},
        {"GetParentProject", {"m_spDevice->get_Project"}},
        {"GetProject", {"m_spDevice->get_Parent", "spDeviceProject->get_ParentCollection",
            "spProject->get_ParentCollection", "spProjectCollection->get_Count", "spProjectCollection->get_Item"}},
        {"GetArea", {"GetParentArea", "spArea->get_ParentCollection", "GetProject", "spProject->get_Areas",
            "spAreaCollection->get_Count", "spAreaCollection->get_Item"}},
        {"GetLine", {"GetParentLine", "spLine->get_ParentCollection", "GetArea", "spArea->get_Lines",
            "spLineCollection->get_Count", "spLineCollection->get_Item"}},
        {"GetDeviceFromId", {"m_spDevice->getParentCollection", "spDeviceCollection->get_Count",
            "spDeviceCollection->get_Item", "m_spDevice->get_Project", "spProject->get_ParentCollection",
            "spProjectCollection->get_Count", "spProjectCollection->get_Item"}},
        {"GetDeviceFromIdInProject", {"_spProject->get_Devices", "spDeviceCollection->get_Count",
            "spDeviceCollection->get_Item"}},
        {"LoadMainGroups", {"GetParentProject", "spProject->get_MainGroups"}},
        {"GetMainGroup", {"LoadMainGroups", "GetMainGroupFromId ID = N", "m_spMainGroups->get_Count",
            "m_spMainGroups->get_Item"}},
        {"GetMainGroupFromId", {"LoadMainGroups", "m_spMainGroups->get_Count", "m_spMainGroups->get_Item"}},
        {"GetMiddleGroup", {"GetMiddleGroupFromId", "GetMainGroupFromId", "spMainGroup->get_MiddleGroups",
            "spMiddleGroups->get_Count", "spMiddleGroups->get_Item"}},
        {"GetMiddleGroupFromId", {"LoadGroupAddresses"}},
        {"LoadGroupAddresses", {"LoadMainGroups", "m_spMainGroups->get_Count", "m_spMainGroups->get_Item",
            "spMainGroup->get_MiddleGroups", "spMiddleGroupCollection->get_Count", "spMiddleGroupCollection->get_Item",
            "spMiddleGroup->get_GroupAddresses", "spSubGroupCollection->get_Count", "spSubGroupCollection->get_Item"}},
        {"GetSubGroup", {"LoadGroupAddresses"}},
        {"GetSubGroupFromId", {"LoadGroupAddresses"}},
        {"LoadDeviceComunicationObjects", {"m_spDevice->get_DeviceCommunicationObjects"}},
        {"LoadAllDeviceCommunicationObjectFromDevice", {"LoadDeviceComunicationObjects",
            "m_spDevComObjects->get_Count", "m_spDevComObjects->get_Item"}},
        {"GetDeviceCommunicationObject", {"LoadAllDeviceCommunicationObjectFromDevice",
            "GetDeviceCommunicationObjectFromId"}},
        {"GetDeviceCommunicationObjectFromId", {"m_spDevice->get_ParentCollection", "spDeviceCollection->get_Count",
            "spDeviceCollection->get_Item", "spDevice->get_DeviceCommunicationObjects", "spDevComObjects->get_Count",
            "spDevComObjects->get_Item"}},
        {"LoadAllCommunicationObjects", {"m_spDevice->get_ApplicationProgram",
            "spApplicationProgram->get_CommunicationObjects", "spCommObjCollection->get_Count",
            "spComObjCollection->get_Item", "spCommObj->get_ParentParameter"}},
        {"GetDeviceParameter", {"GetDeviceParameterFromId", "GetParentProject", "spProject->get_Devices",
            "spDeviceCollection->get_Count", "spDeviceCollection->get_Item", "not found Device with lDeviceId = N",
            "m_spDevice->get_DeviceParameters", "m_spParentDevParameterCollection->get_Count",
            "spDevParamCollection->get_Item"}},
        {"GetDeviceParameterFromId", {"m_spDevice->get_DeviceParameters", "m_spParentDevParameterCollection->get_Count",
            "spParentDevParameterCollection->get_Item", "m_spDevice->get_ParentCollection",
            "spDeviceCollection->get_Count", "spDeviceCollection->get_Item", "spDevice->get_DeviceParameters",
            "spDevParameterCollection->get_Count", "spDevParameterCollection->get_Item"}},
        {"LoadAllParameters", {"m_spDevice->get_DeviceParameters", "m_spParentDevParameterCollection->get_Count",
            "spDevParameterCollection->get_Item", "spDeviceParameter->get_Parameter"}},
        {"GetParameter", {"GetParameterFromId"}},
        {"GetParameterFromId", {"LoadAllParameters", "m_spDevice->get_ParentCollection",
            "spDeviceCollection->get_Count", "spDeviceCollection->get_Item", "spDevice->get_DeviceParameters",
            "spDevParameterCollection2->get_Count", "spDevParameterCollection2->get_Item",
            "spDeviceParameter->get_Parameter"}},
        {"LoadDeviceAssociations", {"LoadAllDeviceCommunicationObjectFromDevice", "spDevComObj->get_Visible",
            "spDevComObj->get_Associations", "spAssociations->get_Count", "spAssociations->get_Item",
            "spAssociation->get_GroupAddress"}},
        {"LoadAssociationFromId", {"m_spDevComObjects->get_Count", "m_spDevComObjects->get_Item",
            "spDevComObj->get_Visible", "spDevComObj->get_Associations", "spAssociations->get_Count",
            "spAssociations->get_Item", "m_spDevice->get_ParentCollection", "spDeviceCollection->get_Count",
            "spDeviceCollection->get_Item", "spDevice->get_DeviceCommunicationObjects", "spDevComObjects->get_Count",
            "spDevComObjects->get_Item"}},
        {"GetAssociation", {"LoadAssociationFromId()", "spAssociation->get_GroupAddress",
            "GetDeviceCommunicationObjectFromId, Id = N", "spDevComObj->get_Visible", "spDevComObj->get_Associations",
            "spAssociationCollection->get_Count", "spAssociationCollection->get_Item", "GetSubGroupFromId, Id = N",
            "spSubGroup->get_Associations", "spRefAssociationCollection->get_Count",
            "spRefAssociationCollection->get_Item", "_spAssociation->get_Parent", "m_spDevice->get_DomRoot",
            "spDevComObj->get_Path", "spDevComObj->get_Parent", "spDevice->get_Path",
            "m_RefIdManager.NextAssociationDevCommObj Wrong Id: expected: 0; received: N"}},
    };
    // clang-format on
    for (const auto& [method, texts] : expected)
        EXPECT_THAT(logged[method], testing::ContainerEq(texts)) << method;
    // Looking up logged[method] in the loop adds an empty set for a method that logged nothing, so
    // by now logged has an entry for each expected method. A larger size therefore means that a
    // method missing from the table has logged an error.
    EXPECT_EQ(logged.size(), expected.size());
}
