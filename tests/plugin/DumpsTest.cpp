/*
 * Pins the exact wording of the trace dumps and of the text made for download steps. The first
 * test sends two images and a buffer through the logging object and compares the complete list of
 * recorded lines, so a lost, extra or reordered line fails. The second test runs a table of step
 * bytes through the text function and needs no log.
 */
#include "plugin/download/Dumps.h"

#include "plugin/download/StepText.h"
#include "standin/host/Log.h"

#include <gmock/gmock.h>
#include <numeric>

TEST(Dumps, ShowSegmentsAndReadDataInRowsOfSixteen)
{
    const standin::TLog log;
    const CDazuLogging logging;
    // Eighteen bytes force a second row of two. The flags left out are zero, so the marks run + -
    // + and then only -: 0xFF and 1 both count as set.
    BYTE data[18], flags[18] = {0xFF, 0, 1};
    std::iota(data, std::end(data), 0);
    // The second segment covers the fallbacks: address space 12 has no name and is shown as a
    // number, and without flags the byte is marked -.
    tagImageSegment segments[] = {{{AS_USER_MEMORY, 1, 2, 0x7000}, 18, data, flags},
                                  {{static_cast<TAddressSpace>(12), 0, 0, 0}, 1, data, nullptr}};
    const tagImage image{2, segments};

    LogImage({&logging, true}, &image);
    LogImage({&logging, true}, nullptr);
    // The end address is inclusive: 0x100 to 0x101 shows two bytes. A plain buffer has no flags,
    // so blanks stand in place of the marks.
    LogBuffer({&logging, true}, 0x100, 0x100, std::span(data, 2), 0x101);
    EXPECT_THAT(log.Lines(), testing::ElementsAreArray({
                                 "0 Image: Segmente-Anzahl = 2",
                                 "0 1. Segment: cbData = 0x00000012 = 18",
                                 "0   loc.addrSpace   = AS_USER_MEMORY",
                                 "0   loc.wObjectIdx  = 0x0001",
                                 "0   loc.wPropertyId = 0x0002",
                                 "0   loc.dwStartAddr = 0x00007000",
                                 "0   00007000: +00 -01 +02 -03 -04 -05 -06 -07 -08 -09 -0A -0B -0C -0D -0E -0F ",
                                 "0   00007010: -10 -11 ",
                                 "0 2. Segment: cbData = 0x00000001 = 1",
                                 "0   loc.addrSpace   = 12",
                                 "0   loc.wObjectIdx  = 0x0000",
                                 "0   loc.wPropertyId = 0x0000",
                                 "0   loc.dwStartAddr = 0x00000000",
                                 "0   00000000: -00 ",
                                 "0 Image: kein Image definiert, pImage == NULL!",
                                 "0 dwBuffer=0x00000100 dwStart=0x00000100 dwEnd=0x00000101 ",
                                 "0 00000100:   00   01 ",
                             }));
}

TEST(Dumps, DecodeTheOperandsOfSteps)
{
    // In the 0x39 step the last byte carries the upper address digits: 0x12 gives 1 to the start
    // 0x2345 and 2 to the end 0x0001. Data bytes follow the length of the range, so the 0x3A step
    // shows two and drops 0x07. The 0x0A step stops after eleven although its range is far longer,
    // and the reversed range of the 0x0B step shows none.
    const std::pair<TStep, const char*> cases[] = {
        {{0x08, 0x01, 0x02, 0x03, 0x04}, " ADM1_Write 0x0102..0x0304 "},
        {{0x39, 0x23, 0x45, 0x00, 0x01, 0x12}, " ADM1_WriteVerifyUserMem 0x012345..0x020001 "},
        {{0x3A, 0x71, 0x00, 0x71, 0x01, 0x03, 0xFF, 0x07}, " ADM1_WriteDirectUserMem 0x7100..0x7101 0x03 0xFF "},
        {{0x0A, 0x00, 0x00, 0xFF, 0xFF},
         " ADM1_WriteDirect 0x0000..0xFFFF 0x00 0x00 0x00 0x00 0x00 0x00 0x00 0x00 0x00 0x00 0x00 "},
        {{0x0B, 0x00, 0x09, 0x00, 0x01}, " ADM1_CompareDirect 0x0009..0x0001 "},
        {{0xF0, 0x04, 0x03, 0x71, 0x10, 0x71, 0x11}, " ADM1_Extended ADM1_LoadImage 0x7110..0x7111 "},
        {{0xF0, 0x05, 0x01}, " ADM1_Extended Internal_EnableOptimisticWrite 0x01 "},
        {{0xF0, 0x06}, " ADM1_Extended  ???"},
        {{0x10}, " ???"},
    };
    for (const auto& [step, szText] : cases)
        EXPECT_EQ(TextStep(step), szText);
}
