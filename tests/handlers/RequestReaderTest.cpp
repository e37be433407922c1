/*
 * Checks that the readers of a request block keep to its stated length, even where offsets or
 * lengths overflow, and that a string is found by adding up the lengths of those before it.
 */
#include "handlers/RequestReader.h"

#include "tests/support/TestLink.h"

#include <gtest/gtest.h>

using standin::RequestBlock;

TEST(RequestReader, ReadsNothingBeyondTheBlock)
{
    TTestRequest request(0, {1, 2, 3, 4, 5, 6});
    const TBlockReader block(request.CutTo(4));
    EXPECT_EQ(block.Read<std::uint16_t>(2), 0x0403);
    EXPECT_EQ(block.Read<std::uint16_t>(3), std::nullopt);
    EXPECT_TRUE(block.Bytes(4, 0));
    EXPECT_FALSE(block.Bytes(5, 0));
    // 2 plus UINT64_MAX wraps to 1, which would pass a test of the sum against 4. Below,
    // 0x100000000 cut to 32 bits would be 0.
    EXPECT_FALSE(block.Bytes(2, UINT64_MAX));
    EXPECT_FALSE(block.Bytes(0x100000000, 1));
    EXPECT_EQ(block.Text(2), "\3\4");
    EXPECT_EQ(block.Text(5), "");

    EXPECT_EQ(TBlockReader(COPYDATASTRUCT{3204, 48, nullptr}).Size(), 0u);
}

TEST(RequestReader, FindsAStringBehindTheLengthsOfThoseBeforeIt)
{
    auto block = RequestBlock({}, {"A", "BC", std::string(300, 'x')});
    TTestRequest request(0, block);
    EXPECT_EQ(TRequestReader(request).String(1), "BC");
    EXPECT_EQ(TRequestReader(request).String(2), std::string(255, 'x'));

    const TRequestReader cut(request.CutTo(0x34));
    EXPECT_EQ(cut.String(1), "BC");
    EXPECT_EQ(cut.String(2), "");
    EXPECT_TRUE(cut.HoldsString(0));
    // HoldsString asks for more than String: with 0x34 bytes String(1) still gives "BC".
    EXPECT_FALSE(cut.HoldsString(1));

    // In 32 bits, 0xFFFFFFFF and 3 would add up to the place of "BC".
    std::fill_n(&block[0x18], 4, 0xFF);
    const TTestRequest wrapping(0, block);
    EXPECT_EQ(TRequestReader(wrapping).String(0), "A");
    EXPECT_EQ(TRequestReader(wrapping).String(2), "");
    EXPECT_FALSE(TRequestReader(wrapping).HoldsString(2));
}
