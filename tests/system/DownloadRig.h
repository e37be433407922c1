#pragma once

#include "standin/host/DownloadEngine.h"
#include "standin/rig/Rig.h"
#include "tests/support/BusBytes.h"

/// The rig with a download engine for the sample device, 1.1.5, and a driver from the real module.
class TDownloadRig : public standin::TRig {
public:
    explicit TDownloadRig(const char* szCdiLibrary = "076_demo");

    /// Checks that every call of the driver left its outputs as the host expects, and that nothing is left of the
    /// downloads.
    ~TDownloadRig();

    standin::TDownloadEngine engine{host, host.device};

    /// Made on first use, when it reads the log switch.
    IUnknown* Driver();
    void ReleaseDriver() { m_spDriver.Reset(); }

    /// Forgets what an earlier download has recorded, and lets the client play this script from now on.
    void Prepare(const standin::TClientScript& script);
    HRESULT Download(const standin::TClientScript& script);

    /// "5302: 00 00" for each reply to a bus request.
    standin::TRows Replies() const;

    /// The error lines without their level and the driver's class: "Auftrag# catch(HRESULT)".
    standin::TRows Errors() const;

    /// No window or thread of the module, and no reference to a host object.
    void ExpectNothingLeft();

private:
    CComPtr<IUnknown> m_spDriver;
    std::size_t m_nThreads;
    std::size_t m_nWindows;
};
