#include "handlers/RequestFields.h"
#include "tests/support/TestLink.h"

#include <gtest/gtest.h>

using standin::RequestBlock;

TEST(BlockReader, ReadsNothingBeyondTheBlock)
{
    TTestRequest request(0, {1, 2, 3, 4, 5, 6});
    TBlockReader block(request.CutTo(4));
    EXPECT_EQ(block.Read<std::uint16_t>(2), 0x0403);
    EXPECT_EQ(block.Read<std::uint16_t>(3), std::nullopt);
    EXPECT_EQ(block.Read<std::uint8_t>(0x100000000), std::nullopt);
    EXPECT_EQ(block.Text(2), "\3\4");
    EXPECT_EQ(block.Text(5), "");

    EXPECT_EQ(block.Take<std::uint16_t>(), 0x0201);
    for (const std::uint64_t nCount : {3ULL, 0x100000001ULL, UINT64_MAX})
        EXPECT_THROW(block.TakeBytes(nCount, "data"), EBadRequest);
    EXPECT_EQ(block.Take<std::uint16_t>(), 0x0403);
    EXPECT_TRUE(block.TakeBytes(0, "data").empty());

    EXPECT_EQ(TBlockReader(COPYDATASTRUCT{3204, 48, nullptr}).Size(), 0u);
}

TEST(RequestFields, FindsAStringBehindTheLengthsOfThoseBeforeIt)
{
    auto block = RequestBlock({}, {"A", "BC", std::string(300, 'x')});
    TTestRequest request(0, block);
    EXPECT_EQ(ReadString(request, 1), "BC");
    EXPECT_EQ(ReadString(request, 2), std::string(255, 'x'));

    request.CutTo(0x34);
    EXPECT_EQ(ReadString(request, 1), "BC");
    EXPECT_EQ(ReadString(request, 2), "");
    EXPECT_TRUE(HoldsString(request, 0));
    EXPECT_FALSE(HoldsString(request, 1));

    // In 32 bits, 0xFFFFFFFF and 3 would add up to the place of "BC".
    std::fill_n(&block[0x18], 4, 0xFF);
    const TTestRequest wrapping(0, block);
    EXPECT_EQ(ReadString(wrapping, 0), "A");
    EXPECT_EQ(ReadString(wrapping, 2), "");
    EXPECT_FALSE(HoldsString(wrapping, 2));
}
