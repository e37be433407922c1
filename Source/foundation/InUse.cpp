#include "foundation/InUse.h"

#include "foundation/ProfileInfo.h"
#include "foundation/Tracer.h"

#include <cstdio>

namespace {

const char* BoolText(bool fValue)
{
    return fValue ? "TRUE" : "FALSE";
}

} // namespace

TInUse::TInUse(bool fLog) : m_fLog(fLog)
{
    Trace("Entry");
    TraceState();
    Trace("Exit");
}

bool TInUse::CheckHawk()
{
    return Check(fHawk);
}

void TInUse::FreeHawk()
{
    Trace("Entry");
    m_nFlags &= ~fHawk;
    TraceResult(false);
}

bool TInUse::CheckUI()
{
    return Check(fUI);
}

void TInUse::FreeUI()
{
    Trace("Entry");
    m_nFlags &= ~fUI;
    TraceState();
}

bool TInUse::CheckData()
{
    return Check(fData, fOnDelete);
}

void TInUse::FreeData()
{
    Trace("Entry");
    m_nFlags &= ~(fData | fOnDelete);
    TraceState();
}

void TInUse::SetOnDeleteData() noexcept
{
    Trace("Entry");
    m_nFlags |= fOnDelete;
    TraceState();
}

bool TInUse::CheckOnDelete() const
{
    Trace("Entry");
    return !(m_nFlags & fOnDelete);
}

AnsiString TInUse::StateText() const
{
    return State().data();
}

std::array<char, 48> TInUse::State() const noexcept
{
    const unsigned nFlags = m_nFlags;
    std::array<char, 48> state{};
    std::snprintf(state.data(), state.size(), "fHawk=%s fUI=%s fData=%s", BoolText(nFlags & fHawk),
                  BoolText(nFlags & fUI), BoolText(nFlags & fData));
    return state;
}

bool TInUse::Check(TFlag flag, unsigned nAlsoGrantedBy, TSite site)
{
    Trace("Entry", site);
    const auto isIdle = [](unsigned nFlags) { return !(nFlags & (fHawk | fUI | fData)); };
    unsigned nBefore = m_nFlags;
    while (isIdle(nBefore) && !m_nFlags.compare_exchange_weak(nBefore, nBefore | flag)) {
    }

    const bool fGranted = isIdle(nBefore) || (nBefore & nAlsoGrantedBy);
    TraceResult(fGranted, site);
    return fGranted;
}

void TInUse::Trace(const char* szText, TSite site) const noexcept
{
    TraceLine(site, " - %s", szText);
}

void TInUse::TraceState(TSite site) const noexcept
{
    TraceLine(site, " - %s", State().data());
}

void TInUse::TraceResult(bool fResult, TSite site) const noexcept
{
    TraceLine(site, " - %s Return=%s", State().data(), BoolText(fResult));
}

template <class... TArgs>
void TInUse::TraceLine(TSite site, const char* szFormat, TArgs... args) const noexcept
{
    if (!m_fLog)
        return;
    // The arbiter outlives the host's log source and is called from any apartment, so it keeps no writer.
    const CDazuLogging log;
    TTracer(&log, true).TraceQuietly(site, szFormat, args...);
}

TInUse& InUse()
{
    // The switch is read ahead of the guarded construction: the box for a missing file lets further calls in.
    static std::atomic<bool> fMade = false;
    const bool fLog = !fMade && ReadLogSwitch(TProfileInfo());
    static TInUse arbiter(fLog);
    fMade = true;
    return arbiter;
}
