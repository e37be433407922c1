#pragma once

#include "foundation/DazuLogging.h"
#include "foundation/Site.h"
#include "platform/com/CallForObject.h"

#include <concepts>

/// A log writer, not owned, together with the log switch of the object that writes: makes the lines.
class TTracer {
public:
    TTracer(const CDazuLogging* pLog, bool fOn) : m_pLog(pLog), m_fOn(fOn) {}

    bool IsOn() const { return m_fOn; }

    /// The prefix and the tail, while the switch is on.
    void Trace(std::string_view tail, TSite site = {}) const;

    /// The prefix and a printf-style tail, while the switch is on, where nothing may be thrown, as in a destructor.
    /// The line is made without the heap, so that it is written also when memory has run out.
    [[gnu::format(gnu_printf, 3, 4)]] void TraceQuietly(TSite site, const char* szFormat, ...) const noexcept;

    /// The prefix, " -ERROR- " and the text, whatever the switch.
    void Error(std::string_view text, TSite site = {}) const;

    /// The " -S_FALSE- " or " -ERROR- " line of a call that did not answer S_OK, while the switch is on.
    HRESULT Check(HRESULT hr, std::string_view callText, TSite site = {}) const;

    /// The same, but the " -ERROR- " line is written whatever the switch.
    HRESULT CheckAlways(HRESULT hr, std::string_view callText, TSite site = {}) const;

    /// The same as `Check` with a callable that makes the call text, which it is asked for only when the line is
    /// written.
    template <std::invocable TMakeText>
    HRESULT Check(HRESULT hr, const TMakeText& makeText, TSite site = {}) const
    {
        return hr == S_OK || !m_fOn ? hr : Check(hr, makeText(), site);
    }

    /// A line without prefix, whatever the switch.
    void Write(TLogLevel eLevel, const AnsiString& line) const;

private:
    const CDazuLogging* m_pLog;
    bool m_fOn;
};

// The macros write through the `Tracer()` that is in scope and make no text while its switch is off.

/// The prefix and a printf-style tail.
#define TRACE_TAIL(...) TRACE_TAIL_AT(TSite(), __VA_ARGS__)
#define TRACE_TAIL_AT(site, ...) (Tracer().IsOn() ? Tracer().Trace(Format(__VA_ARGS__), site) : void())

/// The prefix alone.
#define TRACE_ENTRY() Tracer().Trace("")

/// The prefix alone, where nothing may be thrown.
#define TRACE_ENTRY_QUIETLY() Tracer().TraceQuietly(TSite(), "%s", "")

/// The prefix, " - " and a printf-style text.
#define TRACE(...) TRACE_TAIL(" - " __VA_ARGS__)

/// A printf-style line without the prefix.
#define TRACE_LINE(...) (Tracer().IsOn() ? Tracer().Write(llInfo, Format(__VA_ARGS__)) : void())

/// A printf-style call text for `Check` and the macros below, made only when its line is written.
#define LAZY_FORMAT(...) [&] { return Format(__VA_ARGS__); }

/// Tests and logs the result of `callee(arguments)`, under the text of `callee`, and yields it. S_OK without an
/// object in an out argument `&sp` counts as S_FALSE.
#define CHECK_CALL(callee, ...) Tracer().Check(CALL_FOR_OBJECT(callee, __VA_ARGS__), #callee)
#define CHECK_CALL_AS(text, callee, ...) Tracer().Check(CALL_FOR_OBJECT(callee, __VA_ARGS__), text)

/// The same, and leaves the method with any result but S_OK.
#define RETURN_UNLESS_OK(callee, ...) PASS_UNLESS_OK(CHECK_CALL_AS(#callee, callee, __VA_ARGS__))
#define RETURN_UNLESS_OK_AS(text, callee, ...) PASS_UNLESS_OK(CHECK_CALL_AS(text, callee, __VA_ARGS__))

/// The same in a procedure that logs under the name of its caller.
#define RETURN_UNLESS_OK_AT(site, callee, ...)                                                                         \
    PASS_UNLESS_OK(Tracer().Check(CALL_FOR_OBJECT(callee, __VA_ARGS__), #callee, site))

/// Leaves the method with any result but S_OK, without a line.
#define PASS_UNLESS_OK(result)                                                                                         \
    do {                                                                                                               \
        if (const HRESULT hrPassed = (result); hrPassed != S_OK)                                                       \
            return hrPassed;                                                                                           \
    } while (false)
