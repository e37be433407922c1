#pragma once

// A host whose calls find too little memory: each allocation of a call is made to fail in turn.
//
// The module is linked into the test program, whose own operator new fails on demand. Every call that needs the
// client has its switch off, so that a run makes the whole emulator and no window.

#include "tests/support/Allocations.h"
#include "tests/support/LinkedModule.h"

#include <gmock/gmock.h>

#include <optional>

inline constexpr long MAX_ALLOCATIONS = 20000;

/// The calls that need the client, all of which then succeed without it.
inline constexpr const char* CLIENT_CALLS[] = {
    "CdiEditParameters",        "CdiCreateDevice", "CdiCopyDevice",   "CdiDeleteDevice", "CdiLinkObjToSubGroup",
    "CdiUnlinkObjFromSubGroup", "CdiExportDevice", "CdiImportDevice", "CdiDoDownload2",  "CdiDoReconstruct",
};

class OutOfMemory : public testing::Test, public TLinkedModule {
protected:
    OutOfMemory()
    {
        installation.Set("Log", "fOn", "1");
        for (const char* szCall : CLIENT_CALLS)
            installation.Set("Switches", szCall, "0");
    }

    void SetUp() override { NoteFootprint(); }

    /// Runs `call` with its 1st, 2nd, 3rd ... allocation failing, until a run gets through; a `slice` makes only every
    /// n-th of these runs. Each failed run has to answer a failure, show no box and leave nothing behind. Each run is
    /// the next call after the one before: it has to get further, and the last, which nothing fails, has to give the
    /// result of a call on its own.
    ///
    /// `prepare` makes what a run needs, without failures; `call` gets it, and it is destroyed after the call.
    /// Without `expected`, the result of a call on its own is taken from one that runs first.
    template <class TPrepare, class TCall>
    void Sweep(const char* szName, const TPrepare& prepare, const TCall& call, std::optional<HRESULT> expected = {},
               TSweepSlice slice = {})
    {
        SCOPED_TRACE(szName);
        const auto run = [&](long nSucceeding, bool& fFailed) {
            auto prepared = prepare();
            HRESULT hr = S_OK;
            fFailed = WithFailingAllocation(nSucceeding, [&] { hr = call(prepared); });
            return hr;
        };
        bool fFailed = false;
        const HRESULT hrExpected = expected ? *expected : run(-1, fFailed);
        failures.clear();
        ExpectNothingLeft();
        for (long nSucceeding = slice.nSlice; nSucceeding < MAX_ALLOCATIONS; nSucceeding += slice.nSlices) {
            const HRESULT hr = run(nSucceeding, fFailed);
            if (!fFailed) {
                EXPECT_EQ(hr, hrExpected) << "after all the failures";
                return;
            }
            SCOPED_TRACE(testing::Message() << "allocation " << nSucceeding + 1 << " failed");
            EXPECT_TRUE(FAILED(hr) || m_fReleasing) << std::hex << hr;
            failures.push_back(hr);
            ExpectNothingLeft();
            if (HasFailure())
                return;
        }
        ADD_FAILURE() << "more than " << MAX_ALLOCATIONS << " allocations";
    }

    /// The same for a call that needs nothing made first.
    template <class TCall>
    void Sweep(const char* szName, const TCall& call)
    {
        Sweep(
            szName, [] { return 0; }, [&](int) { return call(); });
    }

    /// The last release of what `prepare` makes, which cannot fail: what fails in it must neither escape nor leave
    /// anything behind.
    template <class TPrepare>
    void SweepRelease(const char* szName, const TPrepare& prepare)
    {
        m_fReleasing = true;
        Sweep(szName, prepare, [](auto& prepared) {
            prepared = std::remove_reference_t<decltype(prepared)>();
            return S_OK;
        });
        m_fReleasing = false;
    }

    /// The same for a method of a new object of that class.
    template <class TInterface, class TCall>
    void Sweep(const char* szName, const CLSID& clsid, const TCall& call, TSweepSlice slice = {})
    {
        Sweep(
            szName, [&] { return Make<TInterface>(clsid); },
            [&](const CComPtr<TInterface>& spObject) { return call(*spObject.Get()); }, {}, slice);
    }

    void ExpectNothingLeft()
    {
        EXPECT_THAT(boxes.Messages(), testing::IsEmpty());
        boxes.Clear();
        ExpectNothingHeld();
    }

    /// The results of the failed runs of the last sweep.
    std::vector<HRESULT> failures;

    /// The line of a call that could not make its emulator.
    static AnsiString NoEmulatorLine(const char* szMethod)
    {
        return Format("2 %s# -ERROR- %s#: Pointer Cdi is NULL!, E_OUTOFMEMORY", szMethod, szMethod);
    }

    IUnknown* const pDevice = host.device.Unknown();
    IUnknown* const pTemplate = host.program.deviceTemplate.Unknown();

private:
    bool m_fReleasing = false;
};
