// Whatever a client sends, the module neither crashes nor hangs.

#include "standin/host/DownloadEngine.h"
#include "standin/rig/Rig.h"
#include "tests/hostile/Siege.h"

#include <gmock/gmock.h>

using namespace testing;
using namespace standin;

namespace {

constexpr int REQUESTS_PER_SEED = 25'000;

using TCodes = std::set<std::uint32_t>;

TCodes operator+(TCodes codes, TCodes more)
{
    codes.merge(more);
    return codes;
}

/// What is served or refused by its block, inside a download as well as outside.
const TCodes CHECKED = {1102, 1103, 2100, 2101, 3100, 3101, 3102, 3200, 3201,  3202,  3203,
                        3204, 3300, 3301, 3302, 3400, 4100, 4101, 4102, 4103,  4500,  5302,
                        5303, 5305, 6003, 6005, 6006, 6008, 6010, 6014, 15302, 15303, 15305};
const TCodes CHECKED_IN_A_DOWNLOAD = {5100, 5200, 5304};
const TCodes ALWAYS_SERVED = {1000, 4200, 4201, 4202, 4203, 4204, 4205, 4206, 5102, 5200, 5201, 5202};
const TCodes NEVER_SERVED = {3103, 3401, 5300, 5301};

struct THostileCall {
    std::uint32_t nSeed;
    bool fDownload;
};

void PrintTo(const THostileCall& call, std::ostream* pOut)
{
    *pOut << "seed " << call.nSeed;
}

class Bulk : public TestWithParam<THostileCall> {};

bool EndsCall(const TRequest& request)
{
    return request.nCode == 1102 || request.nCode == 1103;
}

bool EndsDownload(TRequest& request)
{
    return !DriverAccepts({request.nCode, request.block.size(), request.block.data()});
}

} // namespace

TEST_P(Bulk, EveryCodeIsServedAndRefusedWithoutAReadPastItsBlock)
{
    const auto [nSeed, fDownload] = GetParam();
    TSampleHost host;
    TGenerator generator(host, nSeed);
    TWitness witness(nSeed);
    TCodes reached[3];
    {
        TSiege siege(host, fDownload);
        for (int n = 0; n < REQUESTS_PER_SEED; ++n) {
            const TRequest request = generator.Next();
            const bool fTraced = generator.OneIn(8), fReplyRefused = generator.OneIn(50);
            witness.Note(request);
            ASSERT_NO_THROW(reached[siege.Send(request, fTraced, !fReplyRefused)].insert(request.nCode))
                << witness.Report();
        }
    }
    const TCodes checked = fDownload ? CHECKED + CHECKED_IN_A_DOWNLOAD : CHECKED;
    EXPECT_THAT(reached[vdServed], IsSupersetOf(checked + ALWAYS_SERVED));
    EXPECT_THAT(reached[vdRefused], IsSupersetOf(checked + NEVER_SERVED));
    EXPECT_EQ(host.References(), 0);
}

INSTANTIATE_TEST_SUITE_P(InACall, Bulk, Values(THostileCall{1, false}, THostileCall{2, false}));
INSTANTIATE_TEST_SUITE_P(InADownload, Bulk, Values(THostileCall{3, true}, THostileCall{4, true}));

TEST(RealWindow, StillServesAfterHostileRequests)
{
    constexpr std::uint32_t SEED = 5;
    TRig rig;
    TGenerator generator(rig.host, SEED);
    TWitness witness(SEED);
    TClientScript script;
    for (int n = 0; n < 200; ++n) {
        if (const TRequest request = generator.Next(); !EndsCall(request))
            script.Send(request.nCode, request.block);
    }
    rig.client.Play(script.Send(3204, RequestBlock({3, rig.host.area.Id()})).Return(1));
    rig.boxes.SetHook([&](const TBox&, HWND) { witness.Note({}); });

    EXPECT_EQ(rig.EditParameters(rig.host.device), S_OK);
    EXPECT_THAT(rig.client.Entries(ekReply), SizeIs(Gt(100)));
    EXPECT_EQ(WordAt(rig.client.Blocks(3204).back(), 0), 0);
    // A box with the program's name shows an exception that has left a handler.
    EXPECT_THAT(rig.boxes.Boxes(), AllOf(Not(IsEmpty()), Each(Field(&TBox::Caption, Ne("hostile_tests")))));
    EXPECT_EQ(rig.host.References(), 0);
}

TEST(RealWindow, DownloadsCarryOddRequestsAndEndAtAMalformedOne)
{
    constexpr std::uint32_t SEED = 6;
    TRig rig({.CdiLibrary = "076_wemu"});
    TGenerator generator(rig.host, SEED);
    TWitness witness(SEED);
    TDownloadEngine engine(rig.host, rig.host.device);
    const auto nextOf = [&](const TCodes& codes, bool fEnding) {
        for (;;) {
            if (TRequest request = generator.Next(); codes.contains(request.nCode) && EndsDownload(request) == fEnding)
                return request;
        }
    };

    for (const std::uint32_t nLastCode : {5100, 5302, 5305}) {
        TClientScript script;
        for (int n = 0; n < 60; ++n) {
            const TRequest request = nextOf({5100, 5102, 5200, 5201, 5202, 5203, 5302, 5303, 5304, 5305}, false);
            script.Send(request.nCode, request.block);
        }
        const TRequest last = nextOf({nLastCode}, true);
        witness.Note(last);
        rig.client.Forget();
        rig.client.Play(script.InsideNextAck().Return(1).Send(last.nCode, last.block));

        const HRESULT hr = engine.Download(rig.Create<IUnknown>("tavoZed3.tavoHawk").Get());
        EXPECT_THAT(hr, AnyOf(E_UNEXPECTED, E_OUTOFMEMORY)) << witness.Report(); // a reversed write gives the latter
        EXPECT_THAT(rig.client.Entries(ekReply), SizeIs(Ge(60))) << witness.Report();
        EXPECT_EQ(rig.host.References(), 0);
    }
}
