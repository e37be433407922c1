// Long calls, many calls and many loads leave nothing behind.

#include "standin/host/DownloadEngine.h"
#include "standin/rig/Rig.h"
#include "tests/hostile/Siege.h"
#include "tests/support/Footprint.h"
#include "tests/support/Windows.h"

#include <gmock/gmock.h>

using namespace testing;
using namespace standin;

namespace {

/// Runs `round` twice, which fills the caches of the system and of the stand-ins, and then `nRounds` times more.
/// The system's own use of the heap sways, so the heap must be back at its mark after one round of the second half.
void ExpectNoGrowth(int nRounds, const std::function<void()>& round, std::size_t nBytesLostPerRound = 0)
{
    round();
    round();
    const std::size_t nWindows = CountWindowsOfThisProcess(), nThreads = CountThreadsOfThisProcess();
    const std::size_t nFreeTlsIndexes = CountFreeTlsIndexes(), nHeapBytes = HeapBytes();

    std::size_t nLeastHeapBytes = SIZE_MAX;
    for (int n = 0; n < nRounds; ++n) {
        round();
        if (n >= nRounds / 2)
            nLeastHeapBytes = std::min(nLeastHeapBytes, HeapBytes() - (n + 1) * nBytesLostPerRound);
    }
    EXPECT_LE(nLeastHeapBytes, nHeapBytes);
    EXPECT_EQ(CountWindowsOfThisProcess(), nWindows);
    EXPECT_EQ(CountFreeTlsIndexes(), nFreeTlsIndexes);
    // The system lists a thread for a moment after its end.
    EXPECT_TRUE(PumpUntil([&] { return CountThreadsOfThisProcess() <= nThreads; }));
}

/// Reads, changes, a blob, the progress dialog and the bus.
TClientScript BusyClient(const TSampleHost& host)
{
    const std::uint32_t lDeviceId = host.device.Id();
    TClientScript script;
    script.Send(1000).Send(4200).Send(4205, RequestBlock({}, {"Adresstabelle"}));
    script.Walk(3101, {-1, host.device.Id()}).Walk(3302, {-1, host.middleGroup.Id()});
    script.Send(4100, RequestBlock({host.device.parameters[1].Id(), 50}));
    script.Send(2100, Longs({lDeviceId, 4, 42})).Send(2101, Longs({lDeviceId}));
    script.Send(5302, WriteRequest(0x0100, {1, 2, 3})).AwaitReply().Send(5303, ReadRequest(0x0100, 0x0102));
    return script.AwaitReply().Return(1);
}

class Endurance : public Test, public TRig {
protected:
    Endurance() { client.Play(BusyClient(host)); }

    void Download(IUnknown* pDriver)
    {
        EXPECT_EQ(engine.Download(pDriver), S_FALSE);
        EXPECT_THAT(engine.passes, SizeIs(2));
        engine.passes.clear();
        engine.callback.reports.clear();
    }

    void EndRound()
    {
        EXPECT_EQ(host.References(), 0);
        EXPECT_THAT(boxes.Messages(), IsEmpty());
        host.calls.Clear();
        log.Clear();
    }

    TDownloadEngine engine{host, host.device};
};

} // namespace

TEST(LongCall, AHundredThousandRequestsLeaveNothingBehind)
{
    constexpr std::uint32_t SEED = 7;
    TSampleHost host;
    TGenerator generator(host, SEED);
    std::vector<TRequest> requests;
    while (requests.size() < 2000) {
        // The stand-in host keeps every link that it has ever made.
        if (TRequest request = generator.Next(); request.nCode != 4101)
            requests.push_back(std::move(request));
    }

    TWitness witness(SEED);
    const std::size_t nWindows = CountWindowsOfThisProcess();
    {
        TSiege siege(host, false);
        ExpectNoGrowth(50, [&] {
            for (const TRequest& request : requests) {
                witness.Note(request);
                siege.Send(request);
            }
        });
    }
    EXPECT_EQ(CountWindowsOfThisProcess(), nWindows);
    EXPECT_EQ(host.References(), 0);
}

TEST_F(Endurance, CallsLeaveNothingBehind)
{
    ExpectNoGrowth(4, [&] {
        EXPECT_EQ(EditParameters(host.device), S_OK);
        EndRound();
    });
}

TEST_F(Endurance, DownloadsLeaveNothingBehind)
{
    const auto spDriver = Create<IUnknown>("tavoZed3.tavoHawk");
    ExpectNoGrowth(3, [&] {
        Download(spDriver.Get());
        EndRound();
    });
}

TEST_F(Endurance, TheModuleIsLoadedUsedAndUnloadedAgainAndAgain)
{
    const auto loadUseAndUnload = [&] {
        {
            const TPlugin plugin;
            CComPtr<IUnknown> spDriver;
            ASSERT_EQ(plugin.Create("tavoZed3.tavoHawk", spDriver), S_OK);
            Download(spDriver.Get());
        }
        EXPECT_EQ(GetModuleHandleA("tavoZed3.dll"), nullptr);
        EXPECT_EQ(log.References(), 0u);
        EndRound();
    };
    // The compiler's run-time libraries, which are linked into the module, leave a few records at each unload.
    constexpr std::size_t RUN_TIME_BYTES = 1024;
    ExpectNoGrowth(3, loadUseAndUnload, RUN_TIME_BYTES);
}
