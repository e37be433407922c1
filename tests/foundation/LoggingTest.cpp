#include "foundation/Tracer.h"
#include "standin/host/Log.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct THost {
    HRESULT hrAnswer = S_OK;
    HRESULT get_Nothing(IUnknown**) const { return hrAnswer; }
};

} // namespace

/// Stands outside the unnamed namespace because its name shows in the lines.
class TWalker {
public:
    explicit TWalker(bool fOn) : m_Tracer(&m_Log, fOn) {}

    HRESULT STDMETHODCALLTYPE Walk(HRESULT hrAnswer)
    {
        TRACE_ENTRY();
        const THost host{hrAnswer};
        CComPtr<IUnknown> spObject;
        RETURN_UNLESS_OK(host.get_Nothing, &spObject);
        return S_OK;
    }

    HRESULT Answer(HRESULT hrAnswer)
    {
        return Tracer().Check(hrAnswer, LAZY_FORMAT("answer %ld, text %d", hrAnswer, ++nTextsMade));
    }

    void Fail()
    {
        [&] { TRACE("%d%% done", ++nTextsMade); }();
        Tracer().Error("device \"%s%d\"");
    }

    int nTextsMade = 0;

private:
    const TTracer& Tracer() const { return m_Tracer; }

    CDazuLogging m_Log;
    TTracer m_Tracer;
};

TEST(Logging, CutsALineTo255Characters)
{
    standin::TLog log;
    const CDazuLogging writer;
    for (const size_t nLength : {255, 256, 300})
        writer.Write(llInfo, "%s", AnsiString(nLength, 'x').c_str());
    EXPECT_EQ(log.RawLines(), std::vector(3, AnsiString(255, 'x')));
}

TEST(Logging, WritesNothingWithoutALogSource)
{
    const CDazuLogging writer;
    standin::TLog log;
    EXPECT_EQ(writer.Write(llError, "lost"), S_OK);
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST(Logging, NamesMethodAndCallWhileTheSwitchIsOn)
{
    standin::TLog log;
    TWalker walker(true);
    EXPECT_EQ(walker.Walk(E_FAIL), E_FAIL);
    EXPECT_EQ(walker.Walk(S_OK), S_FALSE) << "S_OK without an object";
    walker.Fail();
    EXPECT_THAT(log.Lines(), ElementsAre("0 TWalker::Walk#", "2 TWalker::Walk# -ERROR- host.get_Nothing",
                                         "0 TWalker::Walk#", "0 TWalker::Walk# -S_FALSE- host.get_Nothing",
                                         "0 TWalker::Fail# - 1% done", "2 TWalker::Fail# -ERROR- device \"%s%d\""));
    EXPECT_THAT(log.RawLines().front(), testing::MatchesRegex("TWalker::Walk#\\d+"));
}

TEST(Logging, WritesOnlyFailurePathsWhileTheSwitchIsOff)
{
    standin::TLog log;
    TWalker walker(false);
    EXPECT_EQ(walker.Walk(E_FAIL), E_FAIL);
    walker.Fail();
    EXPECT_THAT(log.Lines(), ElementsAre("2 TWalker::Fail# -ERROR- device \"%s%d\""));
    EXPECT_EQ(walker.nTextsMade, 0);
}

TEST(Logging, MakesACallTextOnlyForTheLineThatShowsIt)
{
    standin::TLog log;
    TWalker quiet(false);
    EXPECT_EQ(quiet.Answer(E_FAIL), E_FAIL);
    EXPECT_EQ(quiet.nTextsMade, 0);

    TWalker walker(true);
    for (const HRESULT hr : {S_OK, S_FALSE, E_FAIL})
        EXPECT_EQ(walker.Answer(hr), hr);
    EXPECT_THAT(log.Lines(), ElementsAre("0 TWalker::Answer# -S_FALSE- answer 1, text 1",
                                         "2 TWalker::Answer# -ERROR- answer -2147467259, text 2"));
}
