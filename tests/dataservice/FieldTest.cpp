#include "tests/dataservice/ServiceTest.h"
#include "tests/support/TaskMemory.h"

using standin::VariantOf;
using testing::Contains;
using testing::ElementsAre;

using Field = TServiceTest;

TEST_F(Field, TextThatDoesNotFitIsRefusedAndAShorterOneLeavesTheOldTail)
{
    host.line.name = L"Küche und Flur";
    ASSERT_EQ(read.Line(host.line.Id()), S_OK);
    TByteImage expected = read.record;

    host.line.name = WideString(100, L'x');
    EXPECT_EQ(read.Line(host.line.Id()), E_INVALIDARG);
    EXPECT_TRUE(read.record.Equals(expected));
    EXPECT_THAT(Remarks(), Contains("2 TDalStruct::GetDalLine# -ERROR- spLine->get_Name"));

    host.line.name = WideString(L"B\u00E4\u4E2D\0", 4) + WideString(200, L'x');
    EXPECT_EQ(read.Line(host.line.Id()), S_OK);
    EXPECT_TRUE(read.record.Equals(expected.Text(10, "B\xE4?")));
}

TEST_F(Field, NumberTakesThreeTypesAndTheAreasAddressTwo)
{
    constexpr LONG lRefused = 0xEEEEEEEE;
    const struct {
        CComVariant address;
        LONG lInLine;
        LONG lInArea;
    } cases[] = {
        {VariantOf(VT_NULL, 5), -1, -1},
        {VariantOf(VT_I2, 0x7777FFFE), -2, -2},
        {VariantOf(VT_I4, 70000), 70000, lRefused},
        {VariantOf(VT_EMPTY), lRefused, lRefused},
        {VariantOf(VT_UI1, 3), lRefused, lRefused},
        {standin::VariantOfText(L"1.1"), lRefused, lRefused},
    };
    for (const auto& [address, lInLine, lInArea] : cases) {
        SCOPED_TRACE(address.vt);
        host.line.address = host.area.address = address;
        const long nBlocks = TaskMemoryBlocks();

        read.record = ReplyArea();
        EXPECT_EQ(read.Line(host.line.Id()), lInLine == lRefused ? E_INVALIDARG : S_OK);
        EXPECT_EQ(read.record.LongAt(110), lInLine);

        read.record = ReplyArea();
        EXPECT_EQ(read.Area(host.area.Id()), lInArea == lRefused ? E_INVALIDARG : S_OK);
        EXPECT_EQ(read.record.WordAt(110), static_cast<SHORT>(lInArea));
        EXPECT_EQ(TaskMemoryBlocks(), nBlocks);
    }
    EXPECT_THAT(Remarks(), Contains("2 TDalStruct::GetDalLine# -ERROR- Variant-Type not supported vt = 8"));
}

TEST_F(Field, ValueCarriesOnlyTheBytesThatItsTypeUses)
{
    constexpr LONGLONG llDirty = 0x18'27'36'45'54'63'72'81;
    const std::pair<CComVariant, std::uint64_t> cases[] = {
        {VariantOf(VT_UI1, llDirty), 0x81},        {VariantOf(VT_I2, llDirty), 0x7281},
        {VariantOf(VT_BOOL, llDirty), 0x7281},     {VariantOf(VT_I4, llDirty), 0x54637281},
        {VariantOf(VT_R8, llDirty), llDirty},      {VariantOf(VT_NULL, llDirty), 0},
        {VariantOf(VT_I4 | VT_BYREF, llDirty), 0}, {standin::VariantOfText(L"Text"), 0},
    };
    auto& parameter = host.device.parameters[0];
    for (const auto& [value, qwSent] : cases) {
        SCOPED_TRACE(value.vt);
        parameter.value = parameter.definition.defaultValue = value;

        ASSERT_EQ(read.DeviceParameter(parameter.Id()), S_OK);
        EXPECT_TRUE(read.record.Equals(TByteImage(read.record).Long(18, qwSent).Quad(1024, qwSent)));

        ASSERT_EQ(read.Parameter(parameter.definition.Id()), S_OK);
        EXPECT_TRUE(read.record.Equals(TByteImage(read.record).Long(498, qwSent).Quad(1506, qwSent)));
    }
}

TEST_F(Field, ValueThatTheHostCannotGiveIsZero)
{
    auto& parameter = host.device.parameters[1];
    ASSERT_EQ(read.DeviceParameter(parameter.Id()), S_OK);
    TByteImage expected = read.record;

    read.record = ReplyArea();
    host.calls.Fail("get_Value", E_FAIL);
    EXPECT_EQ(read.DeviceParameter(parameter.Id()), S_OK);
    EXPECT_TRUE(read.record.Equals(expected.Long(18, 0).Quad(1024, 0)));
    EXPECT_THAT(Remarks(), ElementsAre("0 TDalStruct::GetDalDeviceParam# -S_FALSE- "
                                       "TDalStruct::GetDalDeviceParam-->>spDeviceParameter->get_Value"));
}

TEST_F(Field, AssociationsTextIsCutAndHiddenWithItsObject)
{
    auto& object = host.device.objects[0];
    const AnsiString links = TextOfLength("1/1/1", 1000);
    object.associationsText = ToWide(links);

    ASSERT_EQ(read.DeviceObject(object.Id()), S_OK);
    EXPECT_EQ(read.record.TextAt(16), links.substr(0, 995) + " ...");
    EXPECT_EQ(read.record.TextAt(1028), links.substr(0, 995) + " ...");
    EXPECT_THAT(Remarks(), ElementsAre("2 TDalStruct::GetDalDeviceObject# -ERROR- "
                                       "AssociationsText > DAL_VERY_LONG_STRING, Text wurde gekürzt"));

    TByteImage expected = read.record;
    object.fVisible = VARIANT_FALSE;
    ASSERT_EQ(read.DeviceObject(object.Id()), S_OK);
    EXPECT_TRUE(read.record.Equals(expected.Text(16, "").Text(1028, "").Word(2028, 0)));
}

TEST_F(Field, WhatAnObjectLacksIsMinusOne)
{
    host.neighbour.pLine = nullptr;
    ASSERT_EQ(read.Device(host.neighbour.Id()), S_OK);
    EXPECT_EQ(read.record.LongAt(6), -1);
    EXPECT_EQ(read.record.LongAt(298), -1);

    ASSERT_EQ(read.SubGroup(host.freeGroupAddress.Id()), S_OK);
    EXPECT_EQ(read.record.WordAt(6), -1);

    ASSERT_EQ(read.Parameter(host.program.parameters[0]->Id()), S_OK);
    EXPECT_EQ(read.record.LongAt(394), -1);

    EXPECT_THAT(Remarks(), ElementsAre("0 TDalStruct::GetDalDevice# -S_FALSE- Line not found; set to -1",
                                       "0 TDalStruct::GetDalDevice# -S_FALSE- Area not found; set to -1"));
}

TEST_F(Field, PasswordReachesNoLogLine)
{
    host.project.password = L"geheim";
    EXPECT_EQ(read.Project(host.project.Id()), S_OK);
    host.project.password += WideString(94, L'!');
    EXPECT_EQ(read.Project(host.project.Id()), E_INVALIDARG);

    EXPECT_EQ(read.record.TextAt(730), "geheim");
    EXPECT_THAT(log.Lines(), testing::Each(testing::Not(testing::HasSubstr("geheim"))));
}
