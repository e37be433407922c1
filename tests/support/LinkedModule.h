#pragma once

// The module linked into the test program, whose objects are made through its own exports, as the host makes them.

#include "foundation/InUse.h"
#include "plugin/Identifiers.h"
#include "standin/rig/Rig.h"
#include "tests/support/Footprint.h"

#include <gmock/gmock.h>

#include <stdexcept>

/// One of several tests that share a long sweep, so that they run side by side. Slice s of n fails allocation s + 1,
/// s + 1 + n, s + 1 + 2n ... until a run gets through, and so ends as a whole sweep does, however many allocations the
/// call makes. A run that fails later gets further and takes longer; every n-th spreads these runs over the slices.
struct TSweepSlice {
    int nSlice = 0;
    int nSlices = 1;
};

/// The rig for the linked-in module, which tells what a test has left of the module behind.
class TLinkedModule : public standin::TRig {
protected:
    /// Notes what the process holds before the test.
    void NoteFootprint()
    {
        InUse(); // made once for the process, by the first call
        m_nThreads = CountThreadsOfThisProcess();
        m_nWindows = CountWindowsOfThisProcess();
    }

    template <class TInterface>
    static CComPtr<TInterface> Make(const CLSID& clsid)
    {
        CComPtr<IClassFactory> spFactory;
        CComPtr<TInterface> spObject;
        HRESULT hr = DllGetClassObject(clsid, IID_IClassFactory, &spFactory);
        if (SUCCEEDED(hr))
            hr = spFactory->CreateInstance(nullptr, __uuidof(TInterface), &spObject);
        if (FAILED(hr))
            throw std::runtime_error(Format("cannot make the object: 0x%08lX", hr));
        return spObject;
    }

    /// No host reference, no grant, and no thread or window more than before the test.
    void ExpectNothingHeld()
    {
        EXPECT_EQ(host.References(), 0);
        if (m_nThreads) {
            EXPECT_EQ(CountThreadsOfThisProcess(), m_nThreads);
            EXPECT_EQ(CountWindowsOfThisProcess(), m_nWindows);
        }
        EXPECT_TRUE(InUse().CheckHawk()) << "a grant is held";
        InUse().FreeHawk();
    }

private:
    std::size_t m_nThreads = 0;
    std::size_t m_nWindows = 0;
};
