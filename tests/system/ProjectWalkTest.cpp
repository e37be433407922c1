// The main road: the host opens the parameter dialog of the built module, and a client process reads the project.

#include "standin/rig/Rig.h"

#include <gmock/gmock.h>

using namespace testing;
using namespace standin;

namespace {

constexpr std::int32_t DAL_READ_ONE = 3;

/// One of the fourteen reads, with the offsets at which its record holds its own id and a text.
struct TRead {
    std::uint32_t nCode;
    std::size_t nRecordSize;
    std::size_t nIdOffset = 0;
    std::size_t nTextOffset = 0;
};

constexpr TRead DEVICE{3100, 2436, 2, 34};
constexpr TRead DEVICE_OBJECT{3101, 2138, 1016, 16};
constexpr TRead DEVICE_PARAMETER{3102, 1032, 6};
constexpr TRead DEVICE_PROGRAM{3103, 3224};
constexpr TRead PROGRAM_OBJECT{3200, 400, 224, 6};
constexpr TRead PARAMETER{3201, 1524, 390, 12};
constexpr TRead LINK{3202, 18, 2};
constexpr TRead LINE{3203, 394, 2, 10};
constexpr TRead AREA{3204, 386, 2, 10};
constexpr TRead MAIN_GROUP{3300, 384, 6, 10};
constexpr TRead MIDDLE_GROUP{3301, 382, 2, 10};
constexpr TRead GROUP_ADDRESS{3302, 384, 8, 12};
constexpr TRead PROJECT{3400, 840, 2, 18};
constexpr TRead PROGRAM_DESCRIPTION{3401, 1016};

/// "3204: 117 Erdgeschoß", "3204: end" or "3204: error".
AnsiString Row(const TRead& read, const AnsiString& answer)
{
    return std::to_string(read.nCode) + ": " + answer;
}

AnsiString RowOfRecord(const TRead& read, LONG lId, const AnsiString& text)
{
    return Row(read, std::to_string(lId) + " " + text);
}

AnsiString RowOfReply(const TRead& read, const TWireBytes& reply)
{
    if (reply.size() != 2 + read.nRecordSize || WordAt(reply, 2) != read.nRecordSize)
        return Row(read, "wrong size");
    switch (WordAt(reply, 0)) {
    case 0:
        return RowOfRecord(read, LongAt(reply, 2 + read.nIdOffset),
                           read.nTextOffset ? TextAt(reply, 2 + read.nTextOffset) : "");
    case 4: return Row(read, "end");
    case 5: return Row(read, "error");
    default: return Row(read, "unknown result");
    }
}

/// The text that the record of a host object should hold.
template <class TItem>
WideString RecordText(const TItem& item)
{
    if constexpr (std::is_same_v<TItem, TDevice>)
        return item.description;
    else if constexpr (std::is_same_v<TItem, TDeviceObject>)
        return item.associations.Text();
    else if constexpr (requires { item.name; })
        return item.name;
    else
        return {};
}

/// Writes the client's script and, beside it, what the host's own objects say that the replies should be.
class ProjectWalk : public Test, public TRig {
protected:
    template <class TItem>
    void ReadOne(const TRead& read, const TItem& item)
    {
        script.Send(read.nCode, RequestBlock({DAL_READ_ONE, item.Id()}));
        Expect(read, RowOfRecord(read, item.Id(), ToAnsi(RecordText(item))));
    }

    template <class TItem>
    void Walk(const TRead& read, std::vector<std::int32_t> ids, const std::vector<TItem*>& items)
    {
        script.Walk(read.nCode, std::move(ids));
        for (const TItem* pItem : items)
            Expect(read, RowOfRecord(read, pItem->Id(), ToAnsi(RecordText(*pItem))));
        Expect(read, Row(read, "end"));
    }

    void ReadInVain(const TRead& read)
    {
        script.Send(read.nCode, RequestBlock({DAL_READ_ONE, host.device.Id()}));
        Expect(read, Row(read, "error"));
    }

    void WalkTopology()
    {
        ReadOne(PROJECT, host.project);
        Walk(AREA, {0, host.project.Id()}, host.project.areas.items);
        for (const TArea* pArea : host.project.areas.items)
            Walk(LINE, {0, pArea->Id()}, pArea->lines.items);
        for (const TDevice* pDevice : host.project.devices.items)
            ReadOne(DEVICE, *pDevice);
    }

    void WalkGroups()
    {
        Walk(MAIN_GROUP, {0, host.project.Id()}, host.project.mainGroups.items);
        for (const TMainGroup* pMain : host.project.mainGroups.items) {
            Walk(MIDDLE_GROUP, {0, pMain->Id()}, pMain->middleGroups.items);
            for (const TMiddleGroup* pMiddle : pMain->middleGroups.items)
                Walk(GROUP_ADDRESS, {0, pMiddle->Id()}, pMiddle->groupAddresses.items);
        }
    }

    void WalkDevice()
    {
        Walk(DEVICE_PARAMETER, {0, host.device.Id()}, host.device.parameters.items);
        Walk(DEVICE_OBJECT, {0, host.device.Id()}, host.device.objects.items);
        for (const TDeviceObject* pObject : host.device.objects.items)
            Walk(LINK, {0, 0, pObject->Id()}, pObject->associations.items);
    }

    void WalkProgram()
    {
        for (const TParameter* pParameter : host.program.parameters) {
            ReadOne(PARAMETER, *pParameter);
            std::vector objects = host.program.objects.items;
            std::erase_if(objects, [&](const TProgramObject* pObject) { return pObject->pParameter != pParameter; });
            Walk(PROGRAM_OBJECT, {0, pParameter->Id()}, objects);
        }
        ReadInVain(DEVICE_PROGRAM);
        ReadInVain(PROGRAM_DESCRIPTION);
    }

    TRows Replies() const
    {
        TRows rows;
        for (const TEntry& entry : client.Entries(ekReply))
            rows.push_back(RowOfReply(reads.at(entry.lParam), entry.Bytes));
        return rows;
    }

    TClientScript script;
    TRows expected;
    std::map<std::uint32_t, TRead> reads;

private:
    void Expect(const TRead& read, AnsiString row)
    {
        reads.emplace(read.nCode, read);
        expected.push_back(std::move(row));
    }
};

} // namespace

TEST_F(ProjectWalk, AStartedClientReadsTheWholeProjectThroughAllFourteenReads)
{
    WalkTopology();
    WalkGroups();
    WalkDevice();
    WalkProgram();
    ASSERT_EQ(reads.size(), 14u);
    client.Play(script.Return(1));

    for (const char* szLogSwitch : {"0", "1"}) {
        installation.Set("Log", "fOn", szLogSwitch);
        client.Forget();

        EXPECT_EQ(EditParameters(host.device), S_OK);

        EXPECT_THAT(Replies(), ElementsAreArray(expected));
        EXPECT_EQ(client.Entries(ekAck).size(), expected.size());
        EXPECT_THAT(client.Rows(ekStop),
                    ElementsAre("posted CL_STOP 99", "posted SV_STOP 99", "posted CL_STOP 99", "posted SV_STOP 99"));
        EXPECT_THAT(boxes.Messages(), IsEmpty());
        EXPECT_EQ(host.References(), 0);
        EXPECT_EQ(Plugin().CanUnloadNow(), S_OK);
    }
}
