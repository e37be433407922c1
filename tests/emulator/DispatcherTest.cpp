/*
 * Drives the dispatcher of client requests without any window. Send wraps a code and its block in
 * a WM_COPYDATA message, and the test link records what would go out: acknowledgements, replies,
 * boxes and re-posts. A bus request outside a download takes two steps: the first delivery ends in
 * a re-post, which TakeRepost turns back into a message and Deliver hands in again. The link
 * collects exchange and log lines until they are taken, so each step takes its own before the next
 * begins.
 */
#include "emulator/RxWmCopyData.h"
#include "standin/host/SampleHost.h"
#include "tests/support/Allocations.h"
#include "tests/support/TestLink.h"

#include <gmock/gmock.h>

#include <tuple>

using namespace standin;
using namespace testing;

namespace {

// TakeRepost has the same number written out in its scan pattern, so both must change together.
constexpr WPARAM CLIENT = 77;
constexpr char UNKNOWN[] = "memo #*#*#*# Got unknown WM_COPYDATA-Funtion from Client!";

class Dispatcher : public Test {
protected:
    TExchange Send(int nCode, TWireBytes block = {})
    {
        // The message carries just the address of this request, which therefore has to live until
        // Bearbeitung has returned.
        const TTestRequest request(nCode, std::move(block));
        const COPYDATASTRUCT& copyData = request;
        m_Dispatcher.Bearbeitung({WM_COPYDATA, CLIENT, reinterpret_cast<LPARAM>(&copyData)});
        return m_Link.TakeExchange();
    }

    /// Takes the re-post off the end of an exchange, as the message that the server window would get.
    static TMessage TakeRepost(TExchange& exchange)
    {
        TMessage message = {0x2EFD, CLIENT};
        // The scan yields 1 only if message number and client match as well. On an empty exchange
        // size() - 1 wraps to a huge index, and at() throws instead of reading outside.
        EXPECT_EQ(std::sscanf(exchange.at(exchange.size() - 1).c_str(), "to server 0x2EFD 77 %ld", &message.LParam), 1);
        exchange.pop_back();
        return message;
    }

    TExchange Deliver(const TMessage& message)
    {
        m_Dispatcher.Bearbeitung(message);
        return m_Link.TakeExchange();
    }

    // The order of these three matters: the link points to the host's device and the dispatcher
    // refers to the link, so they are built in this order and destroyed in reverse.
    TSampleHost m_Host;
    TTestLink m_Link{&m_Host.device};
    TRxWmCopyData m_Dispatcher{m_Link};
};

TEST_F(Dispatcher, HandsEveryCodeToItsOwnMethod)
{
    const std::pair<int, const char*> METHODS[] = {
        {1000, "TGetEtsInfo::Execute"},
        {1102, "TCdiImportExport::Export"},
        {1103, "TCdiImportExport::Import"},
        {2100, "TBlob::Write"},
        {2101, "TBlob::Read"},
        {3100, "TDalGetDeviceData::Execute"},
        {3101, "TDalGetDeviceObjectData::Execute"},
        {3102, "TDalGetDeviceParamData::Execute"},
        {3103, "TDalGetDeviceProgData::Execute"},
        {3200, "TDalGetCommunicationObjectData::Execute"},
        {3201, "TDalGetParameterData::Execute"},
        {3202, "TDalGetSubGroupToObjectData::Execute"},
        {3203, "TDalGetLineData::Execute"},
        {3204, "TDalGetAreaData::Execute"},
        {3300, "TDalGetMainGroupData::Execute"},
        {3301, "TDalGetMiddleGroupData::Execute"},
        {3302, "TDalGetSubGroupData::Execute"},
        {3400, "TDalGetProjectData::Execute"},
        {3401, "TDalGetProgramDescriptionData::Execute"},
        {4100, "TCoSetDeviceParameterValueLong::Execute"},
        {4101, "TCoLinkObjectToSubGroup::Execute"},
        {4102, "TCoUnlinkObjectFromSubGroup::Execute"},
        {4103, "TCoCreateGroupAddress::Execute"},
        {4200, "TCoMeter::DlgOpen"},
        {4201, "TCoMeter::DlgClose"},
        {4202, "TCoMeter::SetPosition"},
        {4203, "TCoMeter::SetCaption"},
        {4204, "TCoMeter::SetText"},
        {4205, "TCoMeter::SetText1"},
        {4206, "TCoMeter::SetText2"},
        {4500, "TCoSetObjectName::Execute"},
        {6003, "TSql::SetDeviceObjectCommFlag"},
        {6005, "TSql::SetDeviceObjectReadFlag"},
        {6006, "TSql::SetDeviceObjectTransFlag"},
        {6008, "TSql::SetDeviceObjectUpdateFlag"},
        {6010, "TSql::SetDeviceObjectWriteFlag"},
        {6014, "TSql::SetSubGroupToObjectSendFlag"},
    };
    m_Link.ServerBlock().fLog = true;
    for (const auto& [nCode, szMethod] : METHODS) {
        Send(nCode, RequestBlock({3}));
        // The blank before the name and the # after it mark its ends; without them
        // TCoMeter::SetText would also be found in the lines of SetText1 and SetText2. The same
        // small block goes to every method, since only the entry line counts here.
        EXPECT_THAT(m_Link.TakeLines(), Contains(HasSubstr(Format(" %s#", szMethod)))) << nCode;
    }
}

TEST_F(Dispatcher, OnlyAcknowledgesACodeThatNobodyServes)
{
    m_Link.AckAnswer = 0;
    // Besides zero, negative numbers and the smallest int, these are neighbours of served codes,
    // such as 5103 after 5102 or 6013 before 6014. Each is noted as unknown and still
    // acknowledged, under its own number.
    for (const int nCode : {0, -1, 1201, 5103, 6000, 6013, 15100, 15308, 25306, INT_MIN})
        EXPECT_EQ(Send(nCode), (TExchange{UNKNOWN, Format("ack %d", nCode)}));
}

TEST_F(Dispatcher, RepostsBusRequestsOutsideADownload)
{
    m_Link.ServerBlock().fLog = true;
    const auto reachesLiveConnection = Contains(HasSubstr("TLifeDeviceConnection::"));
    for (const int nCode : {5102, 5200, 5201, 5202, 5302, 5303, 5305, 5203, 5300, 5301, 5304}) {
        // These four are re-posted like the others but not acknowledged at once.
        const bool fServed = nCode != 5203 && nCode != 5300 && nCode != 5301 && nCode != 5304;
        TExchange atOnce = Send(nCode);
        const TMessage repost = TakeRepost(atOnce);
        EXPECT_EQ(atOnce, fServed ? TExchange{Format("ack %d", nCode)} : TExchange());
        // The first delivery must stay away from the live connection; that work belongs to the
        // re-post, which in turn must not acknowledge a second time.
        EXPECT_THAT(m_Link.TakeLines(), Not(reachesLiveConnection));
        EXPECT_THAT(Deliver(repost), Not(Contains(StartsWith("ack"))));
        EXPECT_THAT(m_Link.TakeLines(), reachesLiveConnection) << nCode;
    }
    for (const int nCode : {5100, 5101, 15306, 15307}) {
        TExchange atOnce = Send(nCode);
        const TMessage repost = TakeRepost(atOnce);
        EXPECT_THAT(atOnce, IsEmpty());
        // A re-posted request runs under its code plus 10000, so 5100 comes back as 15100 and
        // 15306 as 25306. Nobody serves these, so they end as unknown and are acknowledged only
        // now.
        EXPECT_EQ(Deliver(repost), (TExchange{UNKNOWN, Format("ack %d", nCode + 10000)}));
        // The same message delivered again has no effect, so a re-post can be used up only once.
        EXPECT_THAT(Deliver(repost), IsEmpty()) << "served twice";
    }
}

TEST_F(Dispatcher, ARepostCarriesItsOwnCopyOfTheBlock)
{
    m_Link.ServerBlock().fLog = true;
    const auto memoryLine = [](const char* szRange) {
        return Contains(AnsiString("0 TRxWmCopyData::Bearbeitung# - wBufAddr:0x0100 ") + szRange);
    };
    // Five words make the ten bytes (0x0A) of the logged block, and 0x14B7 is 5303. The segment
    // size counts both ends: 0x11F - 0x110 + 1 = 0x10.
    TExchange first = Send(5303, Words({0x100, 0, 0x110, 0, 0x11F}));
    EXPECT_THAT(m_Link.TakeLines(),
                ElementsAre(EndsWith("# - FKT_EibReadMemBlock"),
                            EndsWith("# - doSend_WM_USER_SV_ACK(FKT_EibReadMemBlock)"),
                            ContainsRegex("# - pcds:: dwData:0x000014B7 lpData:0x\\w+ cbData:0x0000000A$"),
                            EndsWith("wSegSize=0x0010"), EndsWith("# - PostMessage( FKT2_EibReadMemBlock )")));
    // The second request arrives before the first re-post is delivered. If both shared one buffer,
    // the first would now show the second's addresses. Its end lies below its start, so 0 - 2 + 1
    // = -1 shows as 0xFFFF in sixteen bits.
    TExchange second = Send(5303, Words({0x100, 0, 2, 0, 0}));
    m_Link.TakeLines();

    Deliver(TakeRepost(first));
    EXPECT_THAT(m_Link.TakeLines(), memoryLine("wMemStart:0x0110 wMemEnd:0x011F wSegSize=0x0010"));
    Deliver(TakeRepost(second));
    EXPECT_THAT(m_Link.TakeLines(), memoryLine("wMemStart:0x0002 wMemEnd:0x0000 wSegSize=0xFFFF"));
}

TEST_F(Dispatcher, HandsBusRequestsOfADownloadToOneCarrier)
{
    tagServerBlock& block = m_Link.ServerBlock();
    // With the download flag set, the same codes are acknowledged at once and nothing is
    // re-posted.
    block.fLog = block.fDownload = true;
    block.Hawk.ePhase = ehpWait;
    m_Link.AckAnswer = 0; // so that the carrier does not wait for a driver
    for (const int nCode : {5100, 5101, 5102, 5200, 5201, 5202, 5203, 5300, 5301, 5302, 5303, 5304, 5305, 15306, 15307})
        EXPECT_EQ(Send(nCode), TExchange{Format("ack %d", nCode)});
    // The constructor's line appears once for fifteen requests, so the carrier made for the first
    // one is kept for the rest.
    EXPECT_THAT(m_Link.TakeLines(), Contains("0 TCdiEteEib::TCdiEteEib#").Times(1));
}

} // namespace

// The live device connection shows its failure itself, so that the call goes on; any other is thrown.
TEST_F(Dispatcher, NamesAHandlerThatMemoryRunsOutFor)
{
    // The flag tells a failure that is shown in a box from one that leaves Bearbeitung as an
    // exception. Code 15201 is the re-posted form of 5201, sent directly so that the live
    // connection is reached in one step.
    const std::tuple<int, const char*, bool> FAILURES[] = {
        {1000, "TRxWmCopyData::Bearbeitungout of Memory for 'GetEtsInfo'", false},
        {3300, "TRxWmCopyData::Bearbeitungout of Memory for 'DalGetMainGroupData'", false},
        {4500, "TRxWmCopyData::Bearbeitungout of Memory for 'm_pSetObjectName'", false},
        {6003, "TRxWmCopyData::Bearbeitungout of Memory for 'm_Sql'", false},
        {15201, "TRxWmCopyData::Bearbeitung: LifeDeviceConnection nicht implementiert!", true},
    };
    for (const auto& [nCode, szFailure, fShown] : FAILURES) {
        SCOPED_TRACE(nCode);
        // The request is built before allocations start to fail, so that the failure strikes the
        // dispatcher's own work.
        const TTestRequest request(nCode, {});
        const COPYDATASTRUCT& copyData = request;
        AnsiString thrown;
        EXPECT_TRUE(WithFailingAllocation(0, [&] {
            try {
                m_Dispatcher.Bearbeitung({WM_COPYDATA, CLIENT, reinterpret_cast<LPARAM>(&copyData)});
            } catch (const Exception& failure) {
                thrown = failure.what();
            }
        }));
        EXPECT_EQ(thrown, fShown ? "" : szFailure);
        const TExchange shown = fShown ? TExchange{AnsiString("box ") + szFailure} : TExchange{};
        EXPECT_EQ(m_Link.TakeExchange(), shown) << "neither acknowledged nor answered";
    }
    // Code 1000 was the first to fail above. The same dispatcher now answers it, so a failed
    // allocation must not leave a half-made handler behind.
    EXPECT_THAT(Send(1000), Contains(StartsWith("reply 1000:"))) << "the next request is served";
}
