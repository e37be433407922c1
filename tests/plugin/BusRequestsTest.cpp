#include "plugin/download/ProcedureConversion.h"
#include "tests/support/BusBytes.h"
#include "tests/support/TestLink.h"

#include <gmock/gmock.h>

using standin::Join;
using standin::Longs;
using standin::TWireBytes;
using standin::Words;
using testing::HasSubstr;

namespace {

/// Why the request is refused; empty when it is not.
AnsiString RefusalOf(const COPYDATASTRUCT& request)
try {
    switch (request.dwData) {
    case 5100: ParseExecuteProcedure(request); break;
    case 5200: ParseSetAddress(request); break;
    case 5302: ParseWriteMemBlock(request); break;
    case 5303: ParseReadMemBlock(request); break;
    default: ParseUserMemBlock(request);
    }
    return {};
} catch (const EBadRequest& error) {
    return error.what();
}

TWireBytes RecordOfRange(std::uint16_t wSpace, std::uint32_t dwFirst, std::uint32_t dwLast, std::size_t nBehind = 0)
{
    return Join({Longs({0}), Words({wSpace, 0, 0}), Longs({dwFirst, dwLast}), TWireBytes(8 + nBehind)});
}

struct TConverted {
    TWireBytes procedure;
    std::vector<std::size_t> clearedFlags; ///< of the last segment
};

/// The procedure comes with two segments whose flags are all set; the last one has the given size.
TConverted Convert(const TWireBytes& procedure, const char* szModel, std::size_t nSize = 0x200)
{
    const TWireBytes other(0x200, 1), last(nSize, 1);
    const TWireBytes records = Join({SegmentRecord(1, 2, 0, other, other), SegmentRecord(0, 3, 0x7000, last, last)});
    const tagPass pass = ConvertProcedure(ParseExecuteProcedure(TTestRequest(5100, ExecuteRequest(procedure, records))),
                                          szModel, {nullptr, false});

    EXPECT_THAT(pass.segments.at(0).content->flags, testing::Each(std::byte{1}));
    TConverted converted{Procedure({}), {}};
    for (const TStep& step : pass.steps)
        converted.procedure.insert(converted.procedure.end(), step.begin(), step.end());
    for (std::size_t n = 0; n < nSize; ++n) {
        if (pass.segments.at(1).content->flags.at(n) == std::byte{0})
            converted.clearedFlags.push_back(n);
    }
    return converted;
}

using TOffsets = std::vector<std::size_t>;

} // namespace

TEST(BusRequests, EveryRequestThatIsCutShortIsRefused)
{
    const TWireBytes twoRecords =
        Join({SegmentRecord(0xDEADBEEF, 2, 0x100, {1, 2}, {1, 1}), SegmentRecord(0, 3, 0x100, {3}, {1})});
    const std::pair<int, TWireBytes> requests[] = {
        {5200, Words({1, 0, 0x1105})},
        {5302, Join({Words({0x100, 0x100, 0x101}), {1, 2, 1, 1}})},
        {5303, Words({0x100, 0, 0x100, 0, 0x101})},
        {5304, Join({Longs({0x100, 0x100, 0x101}), {1, 2, 1, 1}})},
        {5305, Longs({0x100, 0x100, 0x101})},
        {5100, ExecuteRequest(Procedure({"0E", "FF"}), twoRecords)},
    };
    for (const auto& [nCode, block] : requests) {
        EXPECT_EQ(RefusalOf(TTestRequest(nCode, block)), "") << nCode;
        for (std::size_t nSize = 0; nSize < block.size(); ++nSize)
            EXPECT_THAT(RefusalOf(TTestRequest(nCode, block).CutTo(nSize)), HasSubstr("too short")) << nCode;
    }
}

TEST(BusRequests, ImpossibleRangesAndSizesAreRefusedWithTheirReason)
{
    const TWireBytes header = Procedure({}), record = RecordOfRange(2, 0, 0, 2);
    const std::tuple<int, TWireBytes, const char*> cases[] = {
        {5305, Longs({0x100, 0x100, 0x0FF}), "reversed"},
        {5304, Longs({0x100, 0x100, 0x0FE}), "reversed"},
        {5305, Longs({0, 0, 0x100000}), "more than its address space"},
        {5304, Longs({0, 0, 0xFFFFFFFF}), "more than its address space"},
        {5100, ExecuteRequest({}, record), "not a header and whole steps"},
        {5100, ExecuteRequest(Join({header, {0x0E}}), record), "not a header and whole steps"},
        {5100, Join({TWireBytes(6), Longs({0xFFFFFFF0}), header, record}), "too short for its procedure"},
        {5100, ExecuteRequest(header, RecordOfRange(2, 0x100, 0x0FE)), "reversed"},
        {5100, ExecuteRequest(header, RecordOfRange(2, 0, 0x10000, 0x20002)), "more than its address space"},
        {5100, ExecuteRequest(header, RecordOfRange(4, 0, 0xFFFFFFFF)), "more than its address space"},
        {5100, ExecuteRequest(header, RecordOfRange(4, 0, 0x7FFFFFFF)), "too short for its data"},
    };
    for (const auto& [nCode, block, szReason] : cases)
        EXPECT_THAT(RefusalOf(TTestRequest(nCode, block)), HasSubstr(szReason)) << testing::PrintToString(block);

    EXPECT_EQ(RefusalOf(TTestRequest(5305, Longs({0, 0, 0xFFFFF}))), "");
}

TEST(ProcedureConversion, OnlyTheExactWexEndProcedureReadsInsteadOfWriting)
{
    const TWireBytes wexEnd = Procedure({"0E", "38 71 10 71 11", "3A 71 00 71 02 03 00 FF", "FF"});
    const TConverted converted = Convert(wexEnd, "_demo");
    EXPECT_EQ(converted.procedure,
              Procedure({"F0 05 00", "0E", "F0 04 03 71 10 71 11", "3A 71 00 71 02 03 00 FF", "FF"}));
    EXPECT_EQ(converted.clearedFlags, (TOffsets{0x110, 0x111}));
    EXPECT_EQ(Convert(wexEnd, "_demo", 0x111).clearedFlags, TOffsets{0x110});

    for (std::size_t n = 0; n < wexEnd.size(); ++n) {
        TWireBytes other = wexEnd;
        other[n] ^= 0x40;
        const TConverted kept = Convert(other, "_demo");
        EXPECT_EQ(kept.procedure, Join({Procedure({"F0 05 00"}), {other.begin() + 16, other.end()}})) << n;
        EXPECT_EQ(kept.clearedFlags, TOffsets{}) << n;
    }
}

TEST(ProcedureConversion, OnlyTheWemuModelReadsItsTwoBytesInsteadOfWritingThem)
{
    const TWireBytes given = Procedure({"38 71 02 71 03", "39 71 02 71 03", "38 71 02 71 03"});
    for (const char* szModel : {"_wemu", "_WEMU"}) {
        const TConverted converted = Convert(given, szModel);
        EXPECT_EQ(converted.procedure,
                  Procedure({"F0 05 00", "F0 04 03 71 02 71 03", "39 71 02 71 03", "F0 04 03 71 02 71 03"}));
        EXPECT_EQ(converted.clearedFlags, (TOffsets{0x102, 0x103}));
    }
    EXPECT_EQ(Convert(given, "_wemu2").procedure,
              Procedure({"F0 05 00", "38 71 02 71 03", "39 71 02 71 03", "38 71 02 71 03"}));
    EXPECT_EQ(Convert(Procedure({"38 71 02 71 04"}), "_wemu").clearedFlags, TOffsets{});
}
