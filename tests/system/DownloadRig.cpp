/*
 * Runs downloads through the driver and reduces what the client and the log have recorded to short
 * rows that a test can compare. A download first drops the records of the one before and loads its
 * script, then hands the engine a driver that is created once and kept for later downloads. On
 * destruction the driver is released first, because only then can the checks for leftover
 * references, windows and threads hold.
 */
#include "tests/system/DownloadRig.h"

#include "tests/support/Footprint.h"
#include "tests/support/Windows.h"

#include <gtest/gtest.h>

using namespace standin;

namespace {

void Erase(AnsiString& text, std::string_view part)
{
    if (const auto nAt = text.find(part); nAt != AnsiString::npos)
        text.erase(nAt, part.size());
}

} // namespace

// Both counts are taken when the base rig and the engine already exist, so what those have opened
// belongs to the baseline.
TDownloadRig::TDownloadRig(const char* szCdiLibrary)
    : TRig({.CdiLibrary = szCdiLibrary}),
      m_nThreads(CountThreadsOfThisProcess()),
      m_nWindows(CountWindowsOfThisProcess())
{
}

TDownloadRig::~TDownloadRig()
{
    EXPECT_EQ(engine.wrongOutputs, std::vector<AnsiString>{});
    ReleaseDriver();
    ExpectNothingLeft();
    EXPECT_EQ(Plugin().CanUnloadNow(), S_OK);
}

IUnknown* TDownloadRig::Driver()
{
    if (!m_spDriver)
        m_spDriver = Create<IUnknown>("tavoZed3.tavoHawk");
    return m_spDriver.Get();
}

void TDownloadRig::Prepare(const TClientScript& script)
{
    client.Forget();
    client.Play(script);
    log.Clear();
    boxes.Clear();
    engine.passes.clear();
    engine.callback.reports.clear();
}

HRESULT TDownloadRig::Download(const TClientScript& script)
{
    Prepare(script);
    return engine.Download(Driver());
}

TRows TDownloadRig::Replies() const
{
    TRows rows;
    for (const TEntry& entry : client.Entries(ekReply)) {
        // Lower codes, such as 4202 for the progress, are not bus requests.
        if (entry.lParam < 5100)
            continue;
        AnsiString& row = rows.emplace_back(Format("%ld:", entry.lParam));
        for (const BYTE nByte : entry.Bytes)
            row += Format(" %02X", nByte);
    }
    return rows;
}

TRows TDownloadRig::Errors() const
{
    TRows rows;
    for (const AnsiString& line : log.Lines()) {
        if (!line.starts_with("2 "))
            continue;
        Erase(rows.emplace_back(line.substr(2)), "TtavoHawkImpl::");
        Erase(rows.back(), " -ERROR-");
    }
    return rows;
}

void TDownloadRig::ExpectNothingLeft()
{
    EXPECT_EQ(host.References(), 0);
    EXPECT_EQ(CountWindowsOfThisProcess(), m_nWindows);
    // The system lists a thread for a moment after its end.
    EXPECT_TRUE(PumpUntil([&] { return CountThreadsOfThisProcess() <= m_nThreads; }));
}
