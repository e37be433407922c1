#pragma once

#include "emulator/CdiEmulator.h"
#include "foundation/InUse.h"
#include "foundation/ProfileInfo.h"
#include "foundation/Tracer.h"
#include "platform/com/Boundary.h"
#include "platform/com/Throwing.h"
#include "protocol/Results.h"

#include <optional>

/// What the three COM classes share: log, ini file, the arbiter's grant and the catch frame of a method.
///
/// Each class has a `FinalConstruct`, which the class object runs, and writes its destructor's line itself.
class THostObject {
public:
    THostObject(const THostObject&) = delete;
    THostObject& operator=(const THostObject&) = delete;

protected:
    /// One of the arbiter's flags: how to ask for it and how to give it back.
    struct tagGrant {
        bool (TInUse::*check)();
        void (TInUse::*free)();
    };
    static constexpr tagGrant GRANT_UI{&TInUse::CheckUI, &TInUse::FreeUI};
    static constexpr tagGrant GRANT_HAWK{&TInUse::CheckHawk, &TInUse::FreeHawk};
    static constexpr tagGrant GRANT_DATA{&TInUse::CheckData, &TInUse::FreeData};

    THostObject() = default;
    ~THostObject();

    /// The work of `FinalConstruct`; the second form asks for the emulator first.
    HRESULT Construct(TSite site = {}) noexcept;
    HRESULT Construct(const tagGrant& grant, TSite site = {}) noexcept;

    /// S_OK when the arbiter grants the emulator, which the object then holds until it is destroyed.
    HRESULT AskForEmulator(const tagGrant& grant) noexcept;

    /// Runs a method's body. A thrown HRESULT is the result; anything else is logged as "undefined Error!".
    ///
    /// Writing the error line can itself run out of memory; the method's outer frame, `AtBoundary`, answers that.
    template <class TBody>
    HRESULT Guarded(const TBody& body, TSite site = {}) const
    {
        return Catching(body, [&] { return ReportCaught(site); });
    }

    /// The same for a method that a person has asked for: it also tells the reasons of exceptions apart.
    template <class TBody>
    HRESULT GuardedForUser(const TBody& body, TSite site = {}) const
    {
        return Catching(body, [&] { return ReportCaughtForUser(site); });
    }

    /// The emulator of one call, made into `cdi`. Memory that runs out on the way is the class library's exception.
    void MakeEmulator(std::optional<TCdiEmulator>& cdi, HWND hWndParent, const CComPtr<IDevice>& spDevice,
                      TSite site = {});

    /// The two exit lines, " HRESULT = name" and " - Exit [name]". Both yield `hr`.
    HRESULT TraceResult(HRESULT hr, TSite site = {}) const;
    HRESULT TraceExit(HRESULT hr, TSite site = {}) const;

    TTracer Tracer() const { return {m_Log ? &*m_Log : nullptr, m_fLog}; }

    // Both are there from a successful `Construct` on.
    CDazuLogging* Log() { return &*m_Log; }
    const TProfileInfo& Profile() const { return *m_ProfileInfo; }

private:
    // Each is called from a catch block, and tells the exception being handled by throwing it again.
    HRESULT ReportCaught(TSite site) const;
    HRESULT ReportCaughtForUser(TSite site) const;
    HRESULT ReportThrown(HRESULT hr, TSite site) const;

    std::optional<CDazuLogging> m_Log;
    std::optional<TProfileInfo> m_ProfileInfo;
    bool m_fLog = false;
    std::optional<tagGrant> m_Grant;
};

/// What the host is told of a CDI call's result.
HRESULT CdiResultToHResult(TCdiReturn eResult);
