// A short download, broken off in each way at each of its points: a point is the number of passes that have run.

#include "tests/system/DownloadRig.h"

#include <gmock/gmock.h>

using namespace standin;

namespace {

class DownloadBreak : public testing::TestWithParam<std::size_t> {
protected:
    DownloadBreak() { rig.installation.Set("tavoZed3", "AttemptAskClientAlive", "3"); }

    /// A write of standard memory, then one of user memory, which takes the passes 1 and 2. The script stops
    /// behind the request that the point lies in.
    static TClientScript UpTo(std::size_t nPoint)
    {
        TClientScript script;
        script.InsideCall();
        if (nPoint >= 1)
            script.Send(5302, WriteRequest(0x100, {1}));
        if (nPoint >= 2)
            script.Send(5304, UserWriteRequest(0x100, {2}));
        return script;
    }

    void RunToPoint(const TClientScript& script)
    {
        rig.Prepare(script);
        for (std::size_t n = 0; n < nPoint; ++n)
            ASSERT_EQ(rig.engine.RunPass(rig.Driver()), S_OK);
    }

    void TearDown() override
    {
        rig.ExpectNothingLeft();
        rig.client.Kill();
        rig.installation.Set("tavoZed3", "AttemptAskClientAlive", nullptr);
        rig.engine.callback.WantsAbort = [] { return false; };
        rig.engine.failingPasses.clear();
        rig.host.device.memory = {};

        EXPECT_EQ(rig.Download(UpTo(3).Return(1)), S_FALSE) << "the next download";
        EXPECT_THAT(rig.Replies(), testing::ElementsAre("5302: 00 00", "5304: 00 00"));
        EXPECT_EQ(rig.engine.passes.size(), 3U);
        EXPECT_EQ(rig.host.device.memory.Read(AS_USER_MEMORY, 0x100, 1), TWireBytes{2});
    }

    const std::size_t nPoint = GetParam();
    TDownloadRig rig;
};

class DownloadBreakAfterPass : public DownloadBreak {};

} // namespace

// At point 0 the abort comes as early as it can, before the client is found.
TEST_P(DownloadBreak, ByAnAbortThoughTheClientKeepsItsCall)
{
    RunToPoint(UpTo(nPoint).AwaitSignal());
    rig.engine.callback.WantsAbort = [] { return true; };
    EXPECT_EQ(rig.engine.Download(rig.Driver()), E_ABORT);
}

TEST_P(DownloadBreak, ByAKilledClient)
{
    RunToPoint(nPoint == 0 ? UpTo(0).Exit() : UpTo(3).Return(1));
    rig.client.Kill();
    EXPECT_EQ(rig.engine.Download(rig.Driver()), E_FAIL);
}

// It freezes when it has its call, in the reply to the first request, in the acknowledge of the second, in its reply.
TEST_P(DownloadBreak, ByAFrozenClient)
{
    TClientScript script = UpTo(nPoint < 2 ? 0 : 1);
    if (nPoint == 2)
        script.InsideNextAck();
    else if (nPoint != 0)
        script.InsideNextReply();
    script.Freeze().Send(5304, UserWriteRequest(0x100, {2})).Return(1);
    EXPECT_EQ(rig.Download(script), E_FAIL);
}

TEST_P(DownloadBreakAfterPass, ByTheReleaseOfTheDriverThoughTheClientKeepsItsCall)
{
    RunToPoint(UpTo(3).Send(5202).Pump(INFINITE));
    rig.ReleaseDriver();
    EXPECT_EQ(rig.Replies().size(), nPoint == 1 ? 0U : 1U) << "the open request and those behind it get no reply";
}

// The client cancels, as it would on the error word. It is never told of the read ahead of its write.
TEST_P(DownloadBreakAfterPass, ByAFailedPass)
{
    rig.engine.failingPasses = {nPoint - 1};
    EXPECT_EQ(rig.Download(UpTo(nPoint).Return(0)), E_FAIL);
    EXPECT_THAT(rig.Replies(), testing::Contains(testing::EndsWith("04 FE")).Times(nPoint == 2 ? 0 : 1));
}

INSTANTIATE_TEST_SUITE_P(AtPoint, DownloadBreak, testing::Values(0, 1, 2, 3), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(AtPoint, DownloadBreakAfterPass, testing::Values(1, 2, 3), testing::PrintToStringParamName());
