#include "platform/host/HawkImageHelper.h"

#include "platform/com/ComPtr.h"

#include <gmock/gmock.h>

TEST(HawkImageHelper, FindsASegmentByAnAddressInsideItAndPropertiesByTheirIdsToo)
{
    CHawkImageHelper image;
    ASSERT_EQ(image.AddImageSegment({AS_STANDARD_MEMORY, 1, 1, 0x100}, 4, true), S_OK);
    ASSERT_EQ(image.AddImageSegment({AS_APP_PROPERTY, 1, 2, 0}, 4, false), S_OK);
    ASSERT_EQ(image.AddImageSegment({AS_USER_MEMORY, 0, 0, 0x100}, 0, true), S_OK);

    EXPECT_TRUE(image.FindSegment({AS_STANDARD_MEMORY, 0, 0, 0x103}));
    EXPECT_FALSE(image.FindSegment({AS_STANDARD_MEMORY, 0, 0, 0x104}));
    EXPECT_FALSE(image.FindSegment({AS_STANDARD_MEMORY, 0, 0, 0x0FF}));
    EXPECT_FALSE(image.FindSegment({AS_USER_MEMORY, 0, 0, 0x100}));
    EXPECT_TRUE(image.FindSegment({AS_APP_PROPERTY, 1, 2, 0}));
    EXPECT_FALSE(image.FindSegment({AS_APP_PROPERTY, 1, 3, 0}));
    EXPECT_FALSE(image.FindSegment({AS_APP_PROPERTY, 2, 2, 0}));

    EXPECT_EQ(image.AddImageSegment({AS_STANDARD_MEMORY, 0, 0, 0x102}, 4, true), E_UNEXPECTED);
    EXPECT_EQ(image.AddImageSegment({AS_STANDARD_MEMORY, 0, 0, 0x200}, MAXDWORD, true), E_OUTOFMEMORY);
}

TEST(HawkImageHelper, HandsOverAProcedureThatHasOutgrownItsFirstBuffer)
{
    const std::vector<std::byte> first(4000, std::byte{1}), second(9000, std::byte{2});
    CHawkImageHelper helper;
    ASSERT_EQ(helper.AppendProcedure(PROCEDURE_TYPE_ADM1, first), S_OK);
    EXPECT_EQ(helper.AppendProcedure(IID_IUnknown, first), E_UNEXPECTED);
    ASSERT_EQ(helper.AppendProcedure(PROCEDURE_TYPE_ADM1, second), S_OK);

    CComPtr<IStream> spStream;
    ASSERT_EQ(helper.DetachTo(nullptr, &spStream), S_OK);
    std::vector<std::byte> read(20000);
    ULONG cbRead = 0;
    spStream->Read(read.data(), read.size(), &cbRead);
    ASSERT_EQ(cbRead, 16U + 4000 + 9000);
    EXPECT_EQ(read[0], std::byte{0xE0});
    EXPECT_TRUE(std::equal(first.begin(), first.end(), read.begin() + 16));
    EXPECT_TRUE(std::equal(second.begin(), second.end(), read.begin() + 4016));
}
