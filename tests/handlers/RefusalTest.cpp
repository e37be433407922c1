// What each family does when the client refuses a message or sends too short a block.

#include "tests/handlers/RequestTest.h"

#include <map>

namespace {

constexpr char STOP_LINE[] = "# -ERROR- DalReturn == DAL_ERR (WM_USER_CL_STOP & WM_USER_SV_STOP)";

struct TFamily {
    int nCode;
    AnsiString method;
    TWireBytes good;
    // Set where a refused reply brings the stop pair before the error. It does not cover short
    // blocks: 4101, 4102 and 4103 have it set, yet answer a short block without the pair.
    bool fRefusalStops;
};

class Refusal : public RequestTest {
protected:
    // Has to stand before families, whose initializer reads it: members are initialized in the
    // order of declaration, after the host of the base class.
    const std::int32_t lObjectId = host.device.objects[0].Id();
    // The two families without a stop pair come first, because the test of short blocks skips them
    // by position.
    const std::vector<TFamily> families = {
        {1000, "TGetEtsInfo::Execute", {}, false},
        {3204, "TDalGetAreaData::Execute", RequestBlock({3, host.area.Id()}), false},
        {6005, "TSql::SetObjectFlag", RequestBlock({lObjectId, 1}), true},
        {6014, "TSql::SetSubGroupToObjectSendFlag", RequestBlock({host.association.Id(), 0}), true},
        {4100, "TCoSetDeviceParameterValueLong::Execute", RequestBlock({host.device.parameters[0].Id(), 2}), true},
        {4101, "TCoLinkObjectToSubGroup::Execute", RequestBlock({lObjectId, host.freeGroupAddress.Id(), -1}), true},
        {4102, "TCoUnlinkObjectFromSubGroup::Execute", RequestBlock({lObjectId, host.groupAddress.Id()}), true},
        {4103, "TCoCreateGroupAddress::Execute", RequestBlock({0, 1, 1, 9}, {"New"}), true},
        {4500, "TCoSetObjectName::Execute", RequestBlock({0, lObjectId}, {"", "", "New"}), true},
    };
};

TEST_F(Refusal, OfTheAcknowledgeDropsTheRequest)
{
    auto all = families;
    // The export and import take part only here. The 'x' bytes make it visible if the block of
    // 1102 reached BLOCK_CDI_EXPORT although the acknowledgement was refused.
    all.push_back({1102, "TCdiImportExport::Export", TWireBytes(1034, 'x'), false});
    all.push_back({1103, "TCdiImportExport::Import", TWireBytes(1034), false});
    link.AckAnswer = 2;
    host.calls.Clear();
    for (const TFamily& family : all) {
        const AnsiString message = family.method + "#: WM_USER_SV_ACK failed!";
        EXPECT_THAT(Send(family.nCode, family.good),
                    ElementsAre(Format("ack %d", family.nCode), "memo " + message, "box " + message));
        EXPECT_THAT(link.TakeLines(), ElementsAre("2 " + family.method + "# -ERROR- " + message));
        EXPECT_THAT(link.Boxes.Boxes().back().Details, testing::StartsWith("Function: " + family.method));
    }
    EXPECT_THAT(host.calls.Names(), IsEmpty());
    EXPECT_STREQ(link.ServerBlock().BLOCK_CDI_EXPORT.szFileName, "");
}

TEST_F(Refusal, OfTheReplyIsReportedAfterTheStopPairOfAChange)
{
    link.ReplyAnswer = 2;
    for (const TFamily& family : families) {
        const AnsiString message = family.method + "#: WM_COPYDATA failed!";
        TExchange exchange = {"memo " + message, "box " + message};
        std::vector<AnsiString> lines = {"2 " + family.method + "# -ERROR- " + message};
        if (family.fRefusalStops) {
            // Both inserts go to the front, as the pair and its log line precede the report of the
            // refused reply. For 6005 the exchange after the reply is CL_STOP_99, SV_STOP_99,
            // memo, box.
            exchange.insert(exchange.begin(), {CL_STOP_99, SV_STOP_99});
            lines.insert(lines.begin(), "2 " + family.method + STOP_LINE);
        }

        const TExchange sent = Send(family.nCode, family.good);
        EXPECT_THAT(sent.at(1), testing::StartsWith(Format("reply %d:", family.nCode)));
        EXPECT_EQ(TExchange(sent.begin() + 2, sent.end()), exchange);
        EXPECT_EQ(link.TakeLines(), lines);
    }
    // A refused reply does not undo the change: the name that 4500 set is still there.
    EXPECT_EQ(host.device.objects[0].name, L"New");
}

TEST_F(Refusal, AChangeThatLacksItsLastByteFailsUnread)
{
    const std::map<int, std::pair<std::size_t, TExchange>> cases = {
        {6005, {6, {"ack 6005", "reply 6005: 00 00 00 00", CL_STOP_99, SV_STOP_99}}},
        {6014, {6, {"ack 6014", "reply 6014: 00 00 00 00", CL_STOP_99, SV_STOP_99}}},
        {4100, {14, {"ack 4100", "reply 4100: 00 00 00 00", CL_STOP_99, SV_STOP_99}}},
        {4101, {22, {"ack 4101", "reply 4101: FF FF FF FF"}}},
        {4102, {10, {"ack 4102", "reply 4102: 00 00 00 00"}}},
        {4103, {0x34, {"ack 4103", "reply 4103: FF FF FF FF"}}},
        {4500, {0x36, {"ack 4500", "reply 4500: 00 00 00 00", CL_STOP_99, SV_STOP_99}}},
    };
    link.ServerBlock().fLog = true;
    // Leaves out 1000 and 3204, which have no entry in cases; at() would throw for them.
    for (const TFamily& family : std::span(families).subspan(2)) {
        const auto& [nSize, failed] = cases.at(family.nCode);
        host.calls.Clear();
        EXPECT_EQ(Send(TTestRequest(family.nCode, family.good).CutTo(nSize - 1)), failed);
        // A length of 100 exceeds the largest size needed, 0x36 (54), so it is the null pointer
        // that has to make this fail.
        EXPECT_EQ(Send(COPYDATASTRUCT{static_cast<ULONG_PTR>(family.nCode), 100, nullptr}), failed);
        EXPECT_THAT(host.calls.Names(), IsEmpty());

        // One byte more and the request goes through: the same acknowledgement, another reply, no
        // stop pair. That pins nSize as the exact limit.
        EXPECT_THAT(Send(TTestRequest(family.nCode, family.good).CutTo(nSize)),
                    ElementsAre(failed[0], testing::Ne(failed[1])));
    }
}

} // namespace
