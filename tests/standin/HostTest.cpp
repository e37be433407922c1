// Other tests trust the stand-in host to notice what these make sure that it notices.

#include "platform/com/CallForObject.h"
#include "tests/support/FaultSweep.h"

#include <gmock/gmock.h>

using namespace testing;

TEST(StandinHost, RefusesWhatARealHostMayRefuse)
{
    // Area index 0 is refused like index 3, which is past the end, and a SHORT is refused for its
    // type.
    standin::TSampleHost host;
    CComPtr<IArea> spArea;
    EXPECT_EQ(host.project.areas.get_Item(CComVariant(0L), &spArea), DISP_E_BADINDEX);
    EXPECT_EQ(host.project.areas.get_Item(CComVariant(3L), &spArea), DISP_E_BADINDEX);
    EXPECT_EQ(host.project.areas.get_Item(CComVariant(SHORT{1}), &spArea), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(host.device.objects[0].put_ReadEnabled(1), E_INVALIDARG);
    EXPECT_EQ(host.device.parameters[1].put_Value(CComVariant(101L)), DOM_E_VALUE_OUT_OF_RANGE);

    CComPtr<IMainGroup> spGroup;
    EXPECT_EQ(host.project.mainGroups.Add(CComVariant(SHORT{1}), nullptr, &spGroup), DOM_E_ADDRESS_UNIQUE);

    VARIANT_BOOL fSend = VARIANT_FALSE;
    // A deleted object stays callable but answers DOM_E_ZOMBIE.
    EXPECT_EQ(host.association.Delete(), S_OK);
    EXPECT_EQ(host.association.get_Send(&fSend), DOM_E_ZOMBIE);
    // spArea and spGroup are still alive here, so this also shows that the refused calls gave out
    // no object.
    EXPECT_EQ(host.References(), 0);
}

TEST(StandinHost, CountsReferencesAndCallsAndFailsTheChosenOne)
{
    standin::TSampleHost host;
    // The fault is bound to one object: the same method still succeeds on host.device and fails on
    // host.neighbour.
    host.calls.Fail("IDevice::get_Line", E_SWEPT, &host.neighbour);
    CComPtr<ILine> spLine, spOther;
    EXPECT_EQ(host.device.get_Line(&spLine), S_OK);
    EXPECT_EQ(host.neighbour.get_Line(&spOther), E_SWEPT);
    EXPECT_EQ(host.References(), 1);

    CComPtr<IDomBaseObject> spBase;
    EXPECT_EQ(spLine.As(&spBase), S_OK);
    EXPECT_EQ(host.References(), 2);
    // The failed call is recorded too, and a name doesn't tell which object was called.
    EXPECT_THAT(host.calls.Names(), ElementsAre("IDevice::get_Line", "IDevice::get_Line", "ILine::QueryInterface"));
    EXPECT_EQ(host.calls.Count("get_Line"), 2u);
}

TEST(FaultSweep, HitsEveryCallInTurnAndEndsWithACleanRun)
{
    std::vector<AnsiString> hits;
    const auto run = [&](standin::TSampleHost& host, TFault& fault) {
        CComPtr<ILine> spLine;
        CComPtr<IArea> spArea;
        fault.Arm();
        // The && keeps spLine from being used when the first call yields no line.
        const bool fFound = CALL_FOR_OBJECT(host.device.get_Line, &spLine) == S_OK &&
                            CALL_FOR_OBJECT(spLine->get_Area, &spArea) == S_OK;
        EXPECT_NE(fFound, fault.Reached());
        hits.push_back(fault.Call());
    };
    // S_OK without an object is the hardest case, as only the missing object tells of the fault.
    SweepFaults(run, {S_OK});
    // Runs 1 and 2 hit one call each; run 3 finds both objects, reaches no fault and so ends the
    // sweep with an empty name.
    EXPECT_THAT(hits, ElementsAre("IDevice::get_Line", "ILine::get_Area", ""));
}
