#include "tests/handlers/RequestTest.h"

namespace {

constexpr char END_OF_CALL[] = "to server 0x2EF9 0 1";

class ImportExport : public RequestTest {
protected:
    static TWireBytes Answer(std::string_view fileName, std::size_t nSize = 1034)
    {
        TWireBytes answer(10, 0xEE);
        answer.insert(answer.end(), fileName.begin(), fileName.end());
        answer.resize(nSize);
        return answer;
    }

    const BLOCK_CDI_EXPORT& taken = link.ServerBlock().BLOCK_CDI_EXPORT;
};

TEST_F(ImportExport, EndsTheCallAndTakesOnlyTheFileNameOfAnExport)
{
    EXPECT_THAT(Send(1103, Answer("ignored")), ElementsAre("ack 1103", END_OF_CALL));
    EXPECT_STREQ(taken.szFileName, "");

    EXPECT_THAT(Trace(1102, Answer("C:\\%s.dat")),
                ElementsAre("0 TCdiImportExport::Export#", "0 TCdiImportExport::DebugExport# - C:\\%s.dat"));
    EXPECT_THAT(traced, ElementsAre("ack 1102", END_OF_CALL));
    EXPECT_STREQ(taken.szFileName, "C:\\%s.dat");
    EXPECT_EQ(+taken.lDeviceId, 0);

    EXPECT_THAT(Trace(1102, Answer("")), Contains("0 TCdiImportExport::DebugExport# - keine Filenames"));

    const AnsiString unended(1024, 'x');
    Trace(1102, Answer(unended));
    EXPECT_EQ(AnsiString(taken.szFileName, 1024), unended);
}

TEST_F(ImportExport, AnAnswerOfAnotherSizeIsReportedAndStillEndsTheCall)
{
    const std::tuple<int, AnsiString, std::size_t> cases[] = {
        {1102, "Export", 1033}, {1102, "Export", 1035}, {1103, "Import", 0}};
    for (const auto& [nCode, method, nSize] : cases) {
        const AnsiString message = "TCdiImportExport::" + method + ": pcds->cbData != sizeof(BLOCK_CDI_EXPORT)";
        EXPECT_THAT(Send(nCode, Answer("C:\\x.dat", nSize)),
                    ElementsAre(Format("ack %d", nCode), "memo " + message, "box " + message, END_OF_CALL));
        EXPECT_THAT(link.TakeLines(), ElementsAre("2 TCdiImportExport::" + method + "# -ERROR- " + message));
    }
    EXPECT_STREQ(taken.szFileName, "");
}

} // namespace
