#include "foundation/CodeTexts.h"

#include <gmock/gmock.h>

TEST(CodeTexts, NameKnownCodesAndNumberTheOthers)
{
    const struct {
        AnsiString (*text)(std::int32_t);
        long long nCode;
        const char* szExpected;
    } cases[] = {
        {TextCdiFunktion, 1201, "FKT_CdiEditParameters"},
        {TextCdiFunktion, 15305, "FKT2_EibReadUserMemBlock"},
        {TextCdiFunktion, 15308, "FKT_Ende"},
        {TextCdiFunktion, 4500, "<unbekannt> #4500"},
        {TextCdiFunktion, 15102, "<unbekannt> #15102"},
        {TextCdiFunktion, 15306, "<unbekannt> #15306"},
        {TextCdiFunktion, -1, "<unbekannt> #-1"},
        {TextCdiReturn, 3, "CDI_NOT_FOUND"},
        {TextCdiReturn, 0, "<CdiReturn = unbekannt> #0"},
        {TextCoResult, -1, "CoResult = -1 = CO_ERROR"},
        {TextCoResult, -2, "CoResult = -2 = 0xFFFFFFFE"},
        {TextDalAccess, 2, "DAL_NEXT"},
        {TextDalAccess, 0, "<DalAccess = unbekannt> #0"},
        {TextDalResult, 4, "DAL_END"},
        {TextDalResult, 1, "<DalResult = unbekannt> #1"},
        {TextEnumHawkPhase, 4, "ehpAuftrag"},
        {TextEnumHawkPhase, 6, "<unbekannt> #6"},
        {TextHResult, 1, "S_FALSE"},
        {TextHResult, 0x00042B01, "HAWK_S_EXECUTE_FINAL"},
        {TextHResult, 0xC004050B, "DOM_E_VALUE_OUT_OF_RANGE"},
        {TextHResult, 0xC0040513, "DOM_E_ADDRESS_UNIQUE"},
        {TextHResult, 0x80070002, "<HRESULT = unbekannt = #0x80070002>"},
        {TextShellExecuteResult, 2, "The specified file was not found."},
        {TextShellExecuteResult, 42, "<unbekannt> #42"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text(static_cast<std::int32_t>(c.nCode)), c.szExpected);
}
