// Memory that runs out inside a handler of the server window: on the host's thread in the parameter dialog, on the
// worker's in a download. Whatever the handler has done, the call ends; a handler that makes nothing but lines loses
// them, and has its effect all the same.

#include "platform/com/Automation.h"
#include "platform/host/DataPluginEvents.h"
#include "platform/host/DeviceParameterDialog.h"
#include "platform/host/Download.h"
#include "protocol/Wmuser.h"
#include "standin/host/DownloadEngine.h"
#include "tests/support/HandlerFault.h"
#include "tests/support/LinkedModule.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <thread>

using namespace standin;

namespace {

constexpr long MAX_ALLOCATIONS = 2000;

/// So long a call may take, failed or not.
constexpr std::chrono::seconds DEADLINE(60);

/// What a call gives after an allocation of the handler has failed.
enum TAfterFailure {
    afFailure, ///< a failure: the handler has ended the call
    afThrough, ///< the result of the call that gets through: all that the handler makes is lines, which are left out
    /// The handler makes the lines that tell of its message first: the result of the call that gets through while
    /// one of them finds no memory, and a failure from the first allocation of the handler's own work on.
    afThroughThenFailure,
};

/// Ends the test program when a call has not ended in time, as nothing else would.
class TDeadline {
public:
    explicit TDeadline(std::chrono::seconds limit)
        : m_Watch([ended = m_Ended.get_future(), limit] {
              if (ended.wait_for(limit) == std::future_status::timeout) {
                  std::fprintf(stderr, "The call has not ended in %lld s.\n", static_cast<long long>(limit.count()));
                  std::fflush(stderr);
                  TerminateProcess(GetCurrentProcess(), 3);
              }
          })
    {
    }
    ~TDeadline() { m_Ended.set_value(); }
    TDeadline(const TDeadline&) = delete;
    TDeadline& operator=(const TDeadline&) = delete;

private:
    std::promise<void> m_Ended;
    std::jthread m_Watch;
};

class ServerWindowFault : public testing::TestWithParam<TSweepSlice>, public TLinkedModule {
protected:
    ServerWindowFault()
    {
        installation.Set("Log", "fOn", "1");
        installation.Set("tavoZed3", "AttemptAskClientAlive", "1");
        installation.Set("tavoZed3", "MemoOn", "1");
    }

    void SetUp() override { NoteFootprint(); }

    /// The parameter dialog, opened over the host's main window.
    HRESULT EditParameters()
    {
        IUnknown* pObject = host.device.Unknown();
        auto spDialog = Make<IDeviceParameterDialog>(CLSID_tavoEditParameterUI);
        spDialog->SetObjects(1, &pObject);
        return spDialog->ShowModal(mainWindow.Handle());
    }

    /// The export of the device into a folder of the host's; the client answers with the file that it has written.
    HRESULT ExportDevice()
    {
        const AnsiString archive = installation.Root() + "\\Archiv";
        CreateDirectoryA(archive.c_str(), nullptr);
        const CComBSTR format(L"VD2"), directory(archive);
        SAFEARRAY* pNames = nullptr;
        const HRESULT hr = Make<IDataPluginDeviceImportExportEvent>(CLSID_tavoDataHandler)
                               ->OnExportDevice(host.device.Unknown(), format.Get(), directory.Get(), &pNames, nullptr);
        const TSafeArray names(pNames);
        return hr;
    }

    /// The deletion of the device, which the client has done once it has taken the call.
    HRESULT DeleteDevice()
    {
        return Make<IDataPluginDeviceEvent>(CLSID_tavoDataHandler)->OnDeleteDevice(host.device.Unknown());
    }

    /// A download that the host aborts once the client has its call.
    HRESULT AbortDownload()
    {
        TDownloadEngine engine(host, host.device);
        engine.callback.WantsAbort = [&] { return m_fAbort = !client.Rows(ekCall).empty(); };
        return engine.Download(Make<IUnknown>(CLSID_tavoHawk).Get());
    }

    /// Runs `call` again and again, each time with one allocation of each run of the handler that `pick` chooses
    /// failing: the 1st, 2nd, 3rd ... of this slice, until a call gets through. Each failed call has to end, as
    /// `afterFailure` says, and leave nothing behind; the call that gets through has to give `hrThrough`. `prepare`
    /// runs ahead of each call.
    template <class TPrepare, class TCall>
    void Sweep(const TPrepare& prepare, const THandlerFault::TPick& pick, const TCall& call, HRESULT hrThrough,
               TAfterFailure afterFailure = afFailure, bool fWorker = false)
    {
        const auto [nSlice, nSlices] = GetParam();
        bool fWorkFailed = false;
        for (long nSucceeding = nSlice; nSucceeding < MAX_ALLOCATIONS; nSucceeding += nSlices) {
            SCOPED_TRACE(testing::Message() << "allocation " << nSucceeding + 1 << " fails");
            prepare();
            m_fAbort = false;
            HRESULT hr = S_OK;
            int nRuns = 0;
            bool fFailed = false;
            {
                const THandlerFault fault(nSucceeding, pick, fWorker);
                const TDeadline deadline(DEADLINE);
                hr = call();
                nRuns = fault.Runs();
                fFailed = fault.HasFailed();
            }
            ASSERT_GT(nRuns, 0) << "the handler has not run";
            ExpectNothingHeld();
            if (!fFailed) {
                EXPECT_EQ(hr, hrThrough) << "after all the failures";
                EXPECT_TRUE(afterFailure != afThroughThenFailure || fWorkFailed) << "the work has never failed";
                return;
            }
            const bool fLineLost =
                afterFailure == afThrough || (afterFailure == afThroughThenFailure && !fWorkFailed && hr == hrThrough);
            if (fLineLost) {
                EXPECT_EQ(hr, hrThrough) << "with a line left out";
            } else {
                EXPECT_TRUE(FAILED(hr)) << std::hex << hr;
                fWorkFailed = true;
            }
            if (HasFailure())
                return;
        }
        ADD_FAILURE() << "more than " << MAX_ALLOCATIONS << " allocations";
    }

    /// A client that is running already, with this script.
    void Launch(const TClientScript& script)
    {
        client.Kill();
        client.Play(script);
        client.Launch("demo16b");
    }

    /// A client that the module has to start, with this script.
    void Install(const TClientScript& script)
    {
        client.Kill();
        client.Play(script);
    }

    /// Whether the host has asked to abort the download.
    std::atomic<bool> m_fAbort = false;
};

using StartUpTick = ServerWindowFault;
using ScannerTick = ServerWindowFault;
using Delivery = ServerWindowFault;
using Return = ServerWindowFault;
using Stop = ServerWindowFault;
using ClientRequest = ServerWindowFault;
using TickThatLosesTheClient = ServerWindowFault;
using TickAfterAStoppedDownload = ServerWindowFault;

/// The first tick finds the running client and hands it the call.
TEST_P(StartUpTick, EndsItsCallWhenMemoryRunsOut)
{
    Sweep([&] { Launch(TClientScript().Return(1)); }, THandlerFault::Timer(stStartUp), [&] { return EditParameters(); },
          S_OK);
}

/// The scanner looks for the client that the module has started, and hands it the call once it has found it. The start
/// time-out lies beyond the deadline, so that only the end of a failed tick's call can end it in time.
TEST_P(ScannerTick, EndsItsCallWhenMemoryRunsOut)
{
    const auto beyondDeadline = std::chrono::duration_cast<std::chrono::milliseconds>(DEADLINE * 3 / 2);
    installation.Set("Timeout", "TimeOutStartClient", std::to_string(beyondDeadline.count()).c_str());
    Sweep([&] { Install(TClientScript().Return(1)); }, THandlerFault::Timer(stScanner),
          [&] { return EditParameters(); }, S_OK);
}

/// The client has returned from the call's message, and takes its time to end the call.
TEST_P(Delivery, LosesOnlyItsLineWhenMemoryRunsOut)
{
    Sweep([&] { Launch(TClientScript().Pump(500).Return(1)); }, THandlerFault::Message(WM_APP),
          [&] { return EditParameters(); }, S_OK, afThrough);
}

/// A deletion ends once the client has taken the call, for by then the client has deleted the device.
TEST_P(Delivery, OfADeletionLosesOnlyItsLineWhenMemoryRunsOut)
{
    Sweep([&] { Launch(TClientScript()); }, THandlerFault::Message(WM_APP), [&] { return DeleteDevice(); }, S_OK,
          afThrough);
}

/// The client ends the call after it has returned from the call's message.
TEST_P(Return, LosesOnlyItsLineWhenMemoryRunsOut)
{
    Sweep([&] { Launch(TClientScript().Return(1)); }, THandlerFault::Message(WM_USER_CL_RETURN),
          [&] { return EditParameters(); }, S_OK, afThrough);
}

/// The client stops the call, which counts as its success.
TEST_P(Stop, LosesOnlyItsLineWhenMemoryRunsOut)
{
    Sweep([&] { Launch(TClientScript().Stop()); }, THandlerFault::Message(WM_USER_CL_STOP),
          [&] { return EditParameters(); }, S_OK, afThrough);
}

/// A request that ends the call itself: the client names the file that it has exported, and waits for the end. The
/// request's own lines in the trace list are left out when they cannot be made, and the request is served.
TEST_P(ClientRequest, EndsItsCallWhenMemoryRunsOut)
{
    const AnsiString written = installation.WorkDir() + "\\76\\" + std::to_string(host.device.Id()) + ".dat";
    WriteWholeFile(written, "what only the client knows");
    Sweep([&] { Launch(TClientScript().OnCall(1102).Send(1102, ExportAnswer(written))); },
          THandlerFault::Message(WM_COPYDATA), [&] { return ExportDevice(); }, S_OK, afThroughThenFailure);
}

/// The liveness check gives up on a client that has died inside the call.
TEST_P(TickThatLosesTheClient, EndsItsCallWhenMemoryRunsOut)
{
    Sweep([&] { Launch(TClientScript().InsideCall().Exit()); }, THandlerFault::Timer(stLaufzeit),
          [&] { return EditParameters(); }, E_FAIL);
}

/// The liveness check gives up on a client that keeps its call after the host has aborted the download; the host's
/// thread waits for the worker meanwhile.
TEST_P(TickAfterAStoppedDownload, EndsItsCallWhenMemoryRunsOut)
{
    const auto stopped = THandlerFault::Timer(stLaufzeit, [&] { return m_fAbort.load(); });
    Sweep([&] { Launch(TClientScript().InsideCall().AwaitSignal()); }, stopped, [&] { return AbortDownload(); },
          E_ABORT, afFailure, true);
}

/// Each slice takes a few runs, of about 3 s each; those of a download take twice as long.
std::vector<TSweepSlice> Slices(int nSlices)
{
    std::vector<TSweepSlice> slices;
    for (int nSlice = 0; nSlice < nSlices; ++nSlice)
        slices.push_back({nSlice, nSlices});
    return slices;
}

INSTANTIATE_TEST_SUITE_P(Slice, StartUpTick, testing::ValuesIn(Slices(10)));
INSTANTIATE_TEST_SUITE_P(Slice, ScannerTick, testing::ValuesIn(Slices(8)));
INSTANTIATE_TEST_SUITE_P(Slice, Delivery, testing::ValuesIn(Slices(1)));
INSTANTIATE_TEST_SUITE_P(Slice, Return, testing::ValuesIn(Slices(3)));
INSTANTIATE_TEST_SUITE_P(Slice, Stop, testing::ValuesIn(Slices(3)));
INSTANTIATE_TEST_SUITE_P(Slice, ClientRequest, testing::ValuesIn(Slices(8)));
INSTANTIATE_TEST_SUITE_P(Slice, TickThatLosesTheClient, testing::ValuesIn(Slices(5)));
INSTANTIATE_TEST_SUITE_P(Slice, TickAfterAStoppedDownload, testing::ValuesIn(Slices(5)));

} // namespace
