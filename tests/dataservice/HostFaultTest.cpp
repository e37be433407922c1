#include "tests/dataservice/ServiceTest.h"
#include "tests/support/FaultSweep.h"
#include "tests/support/TaskMemory.h"

using standin::TSampleHost;

namespace {

/// A VARIANT that is not cleared shows only when it holds a text.
void GiveTextValues(TSampleHost& host)
{
    host.device.parameters[2].value = host.program.parameters[2]->defaultValue = standin::VariantOfText(L"Text");
}

/// A sweep in which each run has a facade of its own and must free every BSTR that it was given.
void Sweep(const std::function<void(TSampleHost&, TCdiFunction&, TFault&)>& run)
{
    SweepFaults([&](TSampleHost& host, TFault& fault) {
        GiveTextValues(host);
        const long nBlocks = TaskMemoryBlocks();
        {
            TCdiFunction facade(nullptr, false, host.device.Ptr());
            run(host, facade, fault);
        }
        EXPECT_EQ(TaskMemoryBlocks(), nBlocks);
    });
}

/// An id is stored untested, and a host that answers S_OK is believed.
bool IsAlwaysTolerated(const TFault& fault)
{
    return fault.Result() == S_OK || fault.Call().ends_with("::QueryInterface") ||
           fault.Call().ends_with("::GetLegacyId");
}

struct tagRead {
    HRESULT (*read)(TSampleHost& host, TReader& reader);
    /// The call whose failure changes the record and lets the read succeed all the same.
    const char* szTolerated = "";
};

const tagRead READS[] = {
    {[](TSampleHost& h, TReader& r) { return r.Project(h.foreignProject.Id()); }},
    {[](TSampleHost& h, TReader& r) { return r.Area(-1, DAL_FIRST, h.project.Id()); }},
    {[](TSampleHost& h, TReader& r) { return r.Line(-1, DAL_FIRST, h.area.Id()); }},
    {[](TSampleHost& h, TReader& r) { return r.Device(h.neighbour.Id()); }, "IDevice::get_Line"},
    {[](TSampleHost& h, TReader& r) { return r.MainGroup(h.mainGroup.Id()); }, "IDevice::get_Project"},
    {[](TSampleHost& h, TReader& r) { return r.MiddleGroup(-1, DAL_FIRST, h.mainGroup.Id()); }},
    {[](TSampleHost& h, TReader& r) { return r.SubGroup(h.groupAddress.Id()); }},
    {[](TSampleHost& h, TReader& r) { return r.Link(h.association.Id()); }},
    {[](TSampleHost& h, TReader& r) { return r.DeviceObject(h.device.objects[0].Id(), DAL_ONE, h.device.Id()); }},
    {[](TSampleHost& h, TReader& r) { return r.ProgramObject(h.program.objects[2].Id()); },
     "IDevice::get_ApplicationProgram"},
    {[](TSampleHost& h, TReader& r) { return r.DeviceParameter(h.device.parameters[2].Id()); }},
    {[](TSampleHost& h, TReader& r) { return r.Parameter(h.program.parameters[2]->Id()); },
     "IUIParameter::get_ParentParameter"},
};

TByteImage SoundRecord(const tagRead& entry)
{
    TSampleHost host;
    GiveTextValues(host);
    TCdiFunction facade(nullptr, false, host.device.Ptr());
    TReader reader(facade);
    EXPECT_EQ(entry.read(host, reader), S_OK);
    return reader.record;
}

/// Sweeps a change, which has to answer S_OK exactly when it has reached the project.
void SweepChange(HRESULT (*change)(TSampleHost&, TCdiFunction&), bool (*isDone)(TSampleHost&),
                 const char* szTolerated = "")
{
    Sweep([&](TSampleHost& host, TCdiFunction& facade, TFault& fault) {
        fault.Arm();
        const HRESULT hr = change(host, facade);
        const bool fTolerated = fault.Result() == S_OK || (fault.Result() == S_FALSE && fault.Call() == szTolerated);
        if (!fTolerated) {
            EXPECT_EQ(hr == S_OK, isDone(host)) << Format("0x%08lX", hr);
        }
    });
}

} // namespace

TEST(HostFault, ReadSucceedsOnlyWithTheRightRecord)
{
    for (const tagRead& entry : READS) {
        SCOPED_TRACE(Format("read %td", &entry - READS));
        const TByteImage soundRecord = SoundRecord(entry);
        Sweep([&](TSampleHost& host, TCdiFunction& facade, TFault& fault) {
            TReader reader(facade);
            fault.Arm();
            if (entry.read(host, reader) == S_OK && !IsAlwaysTolerated(fault) && fault.Call() != entry.szTolerated) {
                EXPECT_TRUE(reader.record.Equals(soundRecord));
            }
        });
    }
}

TEST(HostFault, SetterSucceedsOnlyWithItsChange)
{
    SweepChange(
        [](TSampleHost& h, TCdiFunction& f) { return f.SqlSetDeviceObjectReadFlag(h.device.objects[0].Id(), true); },
        [](TSampleHost& h) { return h.device.objects[0].fRead == VARIANT_TRUE; });
    SweepChange(
        [](TSampleHost& h, TCdiFunction& f) { return f.SqlSetSubGroupToObjectSendFlag(h.association.Id(), false); },
        [](TSampleHost& h) { return h.association.fSend == VARIANT_FALSE; });
    SweepChange([](TSampleHost& h, TCdiFunction& f) { return f.CoSetObjectName(0, h.device.objects[0].Id(), "Tür"); },
                [](TSampleHost& h) { return h.device.objects[0].name == L"Tür"; });
    SweepChange(
        [](TSampleHost& h, TCdiFunction& f) {
            return f.CoSetDeviceParameterValueLong(h.device.parameters[1].Id(), 9, false, false);
        },
        [](TSampleHost& h) { return h.device.parameters[1].value.lVal == 9; }, "IDeviceParameter::put_Value");
}

TEST(HostFault, LinkSucceedsOnlyWithItsChange)
{
    SweepChange(
        [](TSampleHost& h, TCdiFunction& f) {
            std::int32_t lId = 0;
            return f.CoLinkObjectToSubGroup(&lId, h.device.objects[0].Id(), h.freeGroupAddress.Id(), 1, false, false,
                                            false);
        },
        [](TSampleHost& h) {
            const auto& links = h.freeGroupAddress.associations;
            return links.size() == 1 && links[0].fSend == VARIANT_TRUE;
        });
}

TEST(HostFault, CreationSucceedsOnlyWithItsChange)
{
    SweepChange(
        [](TSampleHost&, TCdiFunction& f) {
            std::int32_t lId = 0;
            const HRESULT hr = f.CoCreateGroupAddress(&lId, -1, 5, 6, 7, "", "", "Tür", false, false);
            EXPECT_TRUE(hr == S_OK || FAILED(hr)) << "The client would take S_FALSE for a new group address";
            return hr;
        },
        [](TSampleHost& h) {
            const auto& middleGroups = h.project.mainGroups.items.back()->middleGroups;
            return middleGroups.size() == 1 && middleGroups[0].groupAddresses.size() == 1 &&
                   middleGroups[0].groupAddresses[0].place.text == L"5/6/7";
        });
}

TEST(HostFault, LinkThatSurvivesItsUnlinkIsStillRead)
{
    Sweep([](TSampleHost& host, TCdiFunction& facade, TFault& fault) {
        const auto& object = host.device.objects[0];
        TReader read(facade);
        ASSERT_EQ(read.Link(host.association.Id()), S_OK);

        fault.Arm();
        const HRESULT hr = facade.CoUnlinkObjectFromSubGroup(object.Id(), host.groupAddress.Id(), false);
        fault.Disarm();

        if (hr != S_OK) {
            EXPECT_THAT(read.LinksOf(object.Id()), testing::ElementsAre(host.association.Id()));
        } else if (fault.Result() != S_OK) {
            EXPECT_EQ(object.associations.size(), 0u);
        }
    });
}
