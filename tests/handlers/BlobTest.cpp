#include "tests/handlers/RequestTest.h"

namespace {

const TExchange FAILED_WRITE = {"ack 0", CL_STOP_99, SV_STOP_99, "memo TBlob::Write#: \"\" failed!",
                                "box TBlob::Write#: \"\" failed!"};
const TExchange FAILED_READ = {
    "ack 2101", "ack 0", CL_STOP_99, SV_STOP_99, "memo TBlob::Read#: \"\" failed!", "box TBlob::Read#: \"\" failed!"};

TWireBytes BlobOf(std::int32_t lDeviceId, std::uint32_t dwSize, const TWireBytes& payload = {})
{
    TWireBytes blob = standin::Words({LOWORD(lDeviceId), HIWORD(lDeviceId), LOWORD(dwSize), HIWORD(dwSize)});
    blob.insert(blob.end(), payload.begin(), payload.end());
    return blob;
}

CComVariant ArrayOf(const TWireBytes& bytes, UINT nDimensions = 1)
{
    SAFEARRAYBOUND bounds[] = {{bytes.size(), 0}, {1, 0}};
    CComVariant value;
    value.vt = VT_ARRAY | VT_UI1;
    value.parray = SafeArrayCreate(VT_UI1, nDimensions, bounds);
    std::ranges::copy(bytes, static_cast<std::uint8_t*>(value.parray->pvData));
    return value;
}

class Blob : public RequestTest {
protected:
    Blob() { host.device.SetId(0x1234); }

    TWireBytes Stored()
    {
        const CComVariant& value = host.device.extData.at(L"Zq8_Info");
        EXPECT_EQ(value.vt, 0x2011);
        EXPECT_EQ(value.parray->rgsabound[0].lLbound, 0);
        const auto* const pBytes = static_cast<const std::uint8_t*>(value.parray->pvData);
        return {pBytes, pBytes + value.parray->rgsabound[0].cElements};
    }

    const TWireBytes blob = BlobOf(0x1234, 3, {0xAA, 0, 0xCC});
};

TEST_F(Blob, IsStoredWithItsHeadBeforeTheAcknowledgeAndReadBackUnchanged)
{
    Send(2100, BlobOf(0x1234, 0));
    EXPECT_THAT(Send(2101, blob), ElementsAre("ack 2101", "reply 2101: 34 12 00 00 00 00 00 00"));

    link.OnAck = [&] { EXPECT_EQ(Stored(), blob); };
    EXPECT_THAT(Send(2100, BlobOf(0x1234, 3, {0xAA, 0, 0xCC, 0xDD})), ElementsAre("ack 2100"));
    Send(2100, BlobOf(host.foreignDevice.Id(), 1, {1}));
    EXPECT_THAT(Send(TTestRequest(2101, blob).CutTo(4)),
                ElementsAre("ack 2101", "reply 2101: 34 12 00 00 03 00 00 00 AA 00 CC"));
    EXPECT_EQ(host.foreignDevice.extData.size(), 1u);
    EXPECT_THAT(link.TakeLines(), IsEmpty());
}

TEST_F(Blob, TracesTheTransferAndAForeignIdInTheHead)
{
    EXPECT_THAT(Trace(2100, blob), ElementsAre("0 TBlob::Write#", "0 TBlob::BlobDataWrite#",
                                               "0 --- 0x0000000B = 11 Byte Daten an ETS übergeben"));

    host.device.extData[L"Zq8_Info"] = ArrayOf(BlobOf(0x77, 0));
    EXPECT_THAT(Trace(2101, blob), ElementsAre("0 TBlob::Read#", "0 TBlob::BlobDataRead#",
                                               "0 TBlob::BlobDataRead: lDeviceId: Blob=0x      77 ETS=0x00001234",
                                               "0 --- 0x00000008 = 8 Byte von ETS gelesen"));
    EXPECT_EQ(link.LastReply(), BlobOf(0x77, 0));
}

TEST_F(Blob, AStoreThatFailsLeavesTheOldBlob)
{
    Send(2100, blob);
    for (const TWireBytes& block :
         {TWireBytes(), TWireBytes(7), BlobOf(0x1234, 2, {1}), BlobOf(0x1234, 0xFFFFFFF9, {1}), BlobOf(UNKNOWN_ID, 0)})
        EXPECT_EQ(Send(2100, block), FAILED_WRITE);

    host.calls.Fail("WriteExtData", E_ACCESSDENIED);
    link.TakeLines();
    EXPECT_EQ(Send(2100, BlobOf(0x1234, 0)), FAILED_WRITE);
    constexpr char REASON[] = "2 TBlob::BlobDataWrite: Failed to write ExtData [hr=0x80070005]";
    EXPECT_THAT(link.TakeLines(), ElementsAre(REASON, REASON, "2 TBlob::WriteBlobDataWrite() failed!",
                                              "2 TBlob::Write# -ERROR- (WM_USER_CL_STOP & WM_USER_SV_STOP)",
                                              "2 TBlob::Write# -ERROR- TBlob::Write#: \"\" failed!"));
    EXPECT_EQ(link.Boxes.Messages().back(), "TBlob::Write#412: \"\" failed!");

    host.device.Offer(__uuidof(IDeviceExtData), false);
    EXPECT_THAT(Trace(2100, BlobOf(0x1234, 0)),
                Contains("2 TBlob::BlobDataWrite# -ERROR- Failed to get IDeviceExtData interface hr = -2147467262"));
    EXPECT_EQ(traced, FAILED_WRITE);
    EXPECT_EQ(Stored(), blob);
}

TEST_F(Blob, AReadFailsWithoutADeviceOrItsBlob)
{
    EXPECT_THAT(Trace(2101, blob), Contains("0 TBlob::BlobDataRead# -S_FALSE- Failed to read ExtData hr = 1"));
    EXPECT_EQ(traced, FAILED_READ);

    Send(2100, blob);
    EXPECT_THAT(Trace(2101, BlobOf(UNKNOWN_ID, 0)),
                testing::IsSupersetOf({"0 TBlob::BlobDataRead# -S_FALSE- Error get Device from Id.\n Id = 9999 hr = 1",
                                       "2 TBlob::Read/ BlobDataRead() failed! DeviceId: 9999"}));
    EXPECT_EQ(traced, FAILED_READ);
    EXPECT_EQ(Send(TTestRequest(2101, blob).CutTo(3)), FAILED_READ);
    EXPECT_THAT(Trace(2101), Contains("2 TBlob::ReadWM_USER_SV_ACK failed! Missing DeviceId"));
}

TEST_F(Blob, DamagedExtensionDataIsNotHandedOut)
{
    const std::pair<CComVariant, AnsiString> cases[] = {
        {CComVariant(7L), "TBlob::BlobDataRead: no Blob found! DeviceId: 4660"},
        {ArrayOf(blob, 2), "TBlob::BlobDataRead: unexpected cDim 2!"},
        {standin::VariantOf(VT_ARRAY | VT_UI1), "TBlob::BlobDataRead: unexpected cDim 0!"},
        {ArrayOf(TWireBytes(7)), "too short for its stored blob head"},
        {ArrayOf(BlobOf(0x1234, 0, {1})), "TBlob::BlobDataRead: Blob-Size ETS=0x00000009 Mem=0x00000008!"},
        {ArrayOf(BlobOf(0x1234, 0xFFFFFFFF)), "TBlob::BlobDataRead: Blob-Size ETS=0x00000008 Mem=0x00000007!"},
    };
    for (const auto& [value, reason] : cases) {
        host.device.extData[L"Zq8_Info"] = value;
        EXPECT_EQ(Send(2101, blob), FAILED_READ);
        EXPECT_THAT(link.TakeLines().at(0), testing::AllOf(testing::StartsWith("2 "), testing::EndsWith(reason)));
    }
}

TEST_F(Blob, OfTheThreeRefusalsOnlyThatOfAReadsAcknowledgeStopsTheClient)
{
    link.AckAnswer = 0;
    EXPECT_THAT(Send(2100, blob), ElementsAre("ack 2100", FAILED_WRITE[3], FAILED_WRITE[4]));
    EXPECT_EQ(Stored(), blob);
    EXPECT_EQ(Send(2101, blob), FAILED_READ);
    EXPECT_EQ(host.calls.Count("ReadExtData"), 0u);

    link.AckAnswer = 1;
    link.ReplyAnswer = 0;
    EXPECT_THAT(Send(2101, blob),
                ElementsAre("ack 2101", testing::StartsWith("reply 2101"), FAILED_READ[4], FAILED_READ[5]));
    EXPECT_EQ(link.Boxes.Messages().back(), "TBlob::Read#357: \"\" failed!");
}

} // namespace
