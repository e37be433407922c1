#include "foundation/InUse.h"
#include "standin/host/Log.h"

#include <gmock/gmock.h>
#include <thread>

TEST(InUse, GrantsOneHolderAtATime)
{
    const struct {
        bool (TInUse::*check)();
        void (TInUse::*free)();
    } kinds[] = {{&TInUse::CheckHawk, &TInUse::FreeHawk},
                 {&TInUse::CheckUI, &TInUse::FreeUI},
                 {&TInUse::CheckData, &TInUse::FreeData}};
    standin::TLog log;
    TInUse arbiter(false);
    for (const auto& holder : kinds) {
        EXPECT_TRUE((arbiter.*holder.check)());
        for (const auto& other : kinds) {
            if (&other != &holder)
                (arbiter.*other.free)();
            EXPECT_FALSE((arbiter.*other.check)());
        }
        (arbiter.*holder.free)();
    }
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

TEST(InUse, LetsDataHandlersInAfterADeviceDeletion)
{
    TInUse arbiter(false);
    arbiter.CheckHawk();
    EXPECT_TRUE(arbiter.CheckOnDelete());
    arbiter.SetOnDeleteData();
    EXPECT_FALSE(arbiter.CheckOnDelete());
    EXPECT_TRUE(arbiter.CheckData());
    EXPECT_FALSE(arbiter.CheckUI());
    EXPECT_EQ(arbiter.StateText(), "fHawk=TRUE fUI=FALSE fData=FALSE");
    arbiter.FreeData();
    EXPECT_FALSE(arbiter.CheckData());
}

TEST(InUse, NeverGrantsTwoThreadsAtOnce)
{
    TInUse arbiter(false);
    std::atomic<int> nHolders = 0;
    std::atomic<int> nOverlaps = 0;
    const auto compete = [&](bool (TInUse::*check)(), void (TInUse::*free)()) {
        for (int n = 0; n < 200'000; ++n) {
            if ((arbiter.*check)()) {
                nOverlaps += ++nHolders != 1;
                --nHolders;
                (arbiter.*free)();
            }
        }
    };
    std::thread driver(compete, &TInUse::CheckHawk, &TInUse::FreeHawk);
    compete(&TInUse::CheckUI, &TInUse::FreeUI);
    driver.join();
    EXPECT_EQ(nOverlaps, 0);
}

TEST(InUse, TracesWithoutHoldingTheLogSource)
{
    standin::TLog log;
    TInUse arbiter(true);
    arbiter.CheckHawk();
    arbiter.FreeHawk();
    arbiter.FreeData();
    arbiter.CheckOnDelete();
    EXPECT_THAT(log.Lines(), testing::ElementsAreArray({
                                 "0 TInUse::TInUse# - Entry",
                                 "0 TInUse::TInUse# - fHawk=FALSE fUI=FALSE fData=FALSE",
                                 "0 TInUse::TInUse# - Exit",
                                 "0 TInUse::CheckHawk# - Entry",
                                 "0 TInUse::CheckHawk# - fHawk=TRUE fUI=FALSE fData=FALSE Return=TRUE",
                                 "0 TInUse::FreeHawk# - Entry",
                                 "0 TInUse::FreeHawk# - fHawk=FALSE fUI=FALSE fData=FALSE Return=FALSE",
                                 "0 TInUse::FreeData# - Entry",
                                 "0 TInUse::FreeData# - fHawk=FALSE fUI=FALSE fData=FALSE",
                                 "0 TInUse::CheckOnDelete# - Entry",
                             }));
    EXPECT_EQ(log.References(), 0u);
}
