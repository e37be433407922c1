#include "foundation/SprTavoZed3.h"

#include "platform/classlib/Instance.h"

#include <atomic>

namespace {

constexpr std::int32_t GERMAN = 1031;
constexpr UINT GERMAN_TEXTS = 0;
constexpr UINT ENGLISH_TEXTS = 1000;

// A text is read from the resources when it is needed, so the choice of the set is all that threads share.
constinit std::atomic<UINT> g_nTexts = GERMAN_TEXTS;

} // namespace

AnsiString LanguageText(TLanguageText eText)
{
    char szText[1024] = "";
    LoadStringA(HInstance(), g_nTexts + eText, szText, sizeof szText);
    return szText;
}

void LoadLanguageTexts(std::int32_t nLanguageId)
{
    g_nTexts = nLanguageId == GERMAN ? GERMAN_TEXTS : ENGLISH_TEXTS;
}
