#include "platform/classlib/Dates.h"

#include <cmath>
#include <iterator>
#include <oleauto.h>

namespace {

AnsiString ReadShortDateFormat()
{
    char szFormat[80] = "";
    return GetLocaleInfoA(GetThreadLocale(), LOCALE_SSHORTDATE, szFormat, std::size(szFormat)) > 1 ? szFormat
                                                                                                   : "M/d/yy";
}

const AnsiString ShortDateFormat = ReadShortDateFormat();

} // namespace

AnsiString DateToStr(DATE date)
{
    SYSTEMTIME day{};
    char szText[256] = "";
    // With its time of day, the last half second of a day would be rounded into the next.
    if (!VariantTimeToSystemTime(std::trunc(date), &day) ||
        !GetDateFormatA(GetThreadLocale(), 0, &day, ShortDateFormat.c_str(), szText, std::size(szText)))
        return {};
    return szText;
}
