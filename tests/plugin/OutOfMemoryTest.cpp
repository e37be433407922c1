// The module's entry points when memory runs out: each allocation of a call is made to fail in turn.
//
// The module is linked into this program, whose own operator new fails on demand. Every call that needs the client
// has its switch off, so that a run makes the whole emulator and no window.

#include "foundation/InUse.h"
#include "platform/host/DataPluginEvents.h"
#include "platform/host/DeviceParameterDialog.h"
#include "platform/host/Download.h"
#include "plugin/Identifiers.h"
#include "standin/host/DownloadEngine.h"
#include "standin/rig/Rig.h"
#include "tests/support/Allocations.h"
#include "tests/support/Footprint.h"

#include <gmock/gmock.h>

#include <olectl.h>
#include <optional>

using namespace standin;
using testing::Contains;
using testing::IsEmpty;

namespace {

constexpr long MAX_ALLOCATIONS = 20000;

/// The calls that need the client, all of which then succeed without it.
constexpr const char* CLIENT_CALLS[] = {
    "CdiEditParameters",        "CdiCreateDevice", "CdiCopyDevice",   "CdiDeleteDevice", "CdiLinkObjToSubGroup",
    "CdiUnlinkObjFromSubGroup", "CdiExportDevice", "CdiImportDevice", "CdiDoDownload2",  "CdiDoReconstruct",
};

class OutOfMemory : public testing::Test, public TRig {
protected:
    OutOfMemory()
    {
        installation.Set("Log", "fOn", "1");
        for (const char* szCall : CLIENT_CALLS)
            installation.Set("Switches", szCall, "0");
    }

    void SetUp() override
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

    /// Runs `call` with its 1st, 2nd, 3rd ... allocation failing, until a run gets through. Each failed run has
    /// to answer a failure, show no box and leave nothing behind. Each run is the next call after the one before:
    /// it has to get further, and the last, which nothing fails, has to give the result of a call on its own.
    ///
    /// `prepare` makes what a run needs, without failures; `call` gets it, and it is destroyed after the call.
    /// Without `expected`, the result of a call on its own is taken from one that runs first.
    template <class TPrepare, class TCall>
    void Sweep(const char* szName, const TPrepare& prepare, const TCall& call, std::optional<HRESULT> expected = {})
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
        for (long nSucceeding = 0; nSucceeding < MAX_ALLOCATIONS; ++nSucceeding) {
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
    void Sweep(const char* szName, const CLSID& clsid, const TCall& call)
    {
        Sweep(
            szName, [&] { return Make<TInterface>(clsid); },
            [&](const CComPtr<TInterface>& spObject) { return call(*spObject.Get()); });
    }

    void ExpectNothingLeft()
    {
        EXPECT_THAT(boxes.Messages(), IsEmpty());
        boxes.Clear();
        EXPECT_EQ(host.References(), 0);
        if (m_nThreads) {
            EXPECT_EQ(CountThreadsOfThisProcess(), m_nThreads);
            EXPECT_EQ(CountWindowsOfThisProcess(), m_nWindows);
        }
        EXPECT_TRUE(InUse().CheckHawk()) << "a grant is held";
        InUse().FreeHawk();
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
    std::size_t m_nThreads = 0;
    std::size_t m_nWindows = 0;
};

} // namespace

TEST_F(OutOfMemory, TheExportsGiveAFailure)
{
    // The first call of the process makes the class objects.
    const auto getClassObject = [] {
        CComPtr<IClassFactory> spFactory;
        return DllGetClassObject(CLSID_tavoHawk, IID_IClassFactory, &spFactory);
    };
    Sweep(
        "DllGetClassObject", [] { return 0; }, [&](int) { return getClassObject(); }, S_OK);
    Sweep("DllRegisterServer", [] { return DllRegisterServer(); });
    Sweep("DllUnregisterServer", [] { return DllUnregisterServer(); });
    Sweep("DllCanUnloadNow", [] { return DllCanUnloadNow(); });
}

TEST_F(OutOfMemory, TheClassObjectsGiveAFailure)
{
    for (const CLSID& clsid : {CLSID_tavoEditParameterUI, CLSID_tavoHawk, CLSID_tavoDataHandler}) {
        CComPtr<IClassFactory> spFactory;
        ASSERT_EQ(DllGetClassObject(clsid, IID_IClassFactory, &spFactory), S_OK);
        Sweep(
            "CreateInstance", [] { return CComPtr<IUnknown>(); },
            [&](CComPtr<IUnknown>& spObject) { return spFactory->CreateInstance(nullptr, IID_IUnknown, &spObject); });
        SweepRelease("Release", [&] { return Make<IUnknown>(clsid); });
    }
}

TEST_F(OutOfMemory, TheParameterDialogGivesAFailure)
{
    IUnknown* pObject = pDevice;
    Sweep<IDeviceParameterDialog>("SetObjects", CLSID_tavoEditParameterUI,
                                  [&](IDeviceParameterDialog& dialog) { return dialog.SetObjects(1, &pObject); });
    const auto prepare = [&] {
        auto spDialog = Make<IDeviceParameterDialog>(CLSID_tavoEditParameterUI);
        spDialog->SetObjects(1, &pObject);
        return spDialog;
    };
    Sweep("ShowModal", prepare,
          [&](const CComPtr<IDeviceParameterDialog>& spDialog) { return spDialog->ShowModal(mainWindow.Handle()); });
    EXPECT_THAT(failures, Contains(E_NOTIMPL));
    EXPECT_THAT(log.Lines(), Contains(NoEmulatorLine("TtavoEditParameterUIImpl::ShowModal")));
    SweepRelease("Release after ShowModal", [&] {
        auto spDialog = prepare();
        spDialog->ShowModal(mainWindow.Handle());
        return spDialog;
    });
}

TEST_F(OutOfMemory, TheDataHandlerGivesAFailure)
{
    using TDevices = IDataPluginDeviceEvent;
    using TLinks = IDataPluginDeviceGroupCommunicationEvent;
    using TFiles = IDataPluginDeviceImportExportEvent;
    const CLSID& handler = CLSID_tavoDataHandler;
    TAssociation& link = host.neighbour.objects[2].Link(host.freeGroupAddress);
    const CComBSTR format(L"tavo"), productFormat(L"vd2"), directory(L"C:\\export");

    Sweep<TDevices>("OnAddDevice", handler, [&](TDevices& events) { return events.OnAddDevice(pDevice, pTemplate); });
    Sweep<TDevices>("OnAddDevice, a copy", handler,
                    [&](TDevices& events) { return events.OnAddDevice(host.neighbour.Unknown(), pDevice); });
    Sweep<TDevices>("OnAddDevice, by undo", handler,
                    [&](TDevices& events) { return events.OnAddDevice(pDevice, nullptr); });
    Sweep<TDevices>("OnDeleteDevice", handler, [&](TDevices& events) { return events.OnDeleteDevice(pDevice); });
    SweepRelease("Release after OnDeleteDevice", [&] {
        auto spEvents = Make<TDevices>(handler);
        spEvents->OnDeleteDevice(pDevice);
        return spEvents;
    });
    Sweep<TLinks>("OnAddAssociation", handler, [&](TLinks& events) { return events.OnAddAssociation(&link); });
    Sweep<TLinks>("OnDeleteAssociation", handler, [&](TLinks& events) { return events.OnDeleteAssociation(&link); });
    Sweep<TLinks>("OnAssociationSendChanged", handler,
                  [&](TLinks& events) { return events.OnAssociationSendChanged(pDevice, pDevice, pDevice); });
    Sweep<TLinks>("OnGroupAddressChanged", handler,
                  [&](TLinks& events) { return events.OnGroupAddressChanged(pDevice, pDevice, pDevice); });
    Sweep<TFiles>("OnExportDevice", handler, [&](TFiles& events) {
        SAFEARRAY* pFiles = nullptr;
        const HRESULT hr = events.OnExportDevice(pDevice, format.Get(), directory.Get(), &pFiles, nullptr);
        SafeArrayDestroy(pFiles);
        return hr;
    });
    Sweep<TFiles>("OnImportDevice", handler,
                  [&](TFiles& events) { return events.OnImportDevice(pDevice, format.Get(), directory.Get()); });
    Sweep<TFiles>("OnImportDevice, a product format", handler,
                  [&](TFiles& events) { return events.OnImportDevice(pDevice, productFormat.Get(), directory.Get()); });
}

// Apart from the others: each download that gets through waits 2 s for the client to stop.
TEST_F(OutOfMemory, TheDownloadGivesAFailure)
{
    TDownloadEngine engine(host, host.device);
    tagImage imageIn{}, imageOut{};
    IStream* pStream = nullptr;
    SHORT nPercent = 0;

    const auto download = [&](IDeviceMultiPassCreateImage& driver) {
        HRESULT hr = S_OK;
        for (int nCall = 0; hr == S_OK && nCall < 100; ++nCall)
            hr = driver.MultiPassCreateImage(&engine.deviceData, &engine.deviceData, nullptr, &engine.callback, 0,
                                             &imageIn, &imageOut, &pStream, &nPercent);
        return hr;
    };
    Sweep<IDeviceMultiPassCreateImage>("MultiPassCreateImage", CLSID_tavoHawk, download);
    SweepRelease("Release after the download", [&] {
        auto spDriver = Make<IDeviceMultiPassCreateImage>(CLSID_tavoHawk);
        download(*spDriver.Get());
        return spDriver;
    });
}

TEST_F(OutOfMemory, TheDownloadDriverGivesAFailure)
{
    TDownloadEngine engine(host, host.device);
    tagImage imageIn{}, imageOut{};
    IStream* pStream = nullptr;
    SHORT nPercent = 0;

    Sweep<IAdditionalDeviceInfo>("SpecifyNextDeviceInfoRead", CLSID_tavoHawk, [&](IAdditionalDeviceInfo& driver) {
        return driver.SpecifyNextDeviceInfoRead(&engine.deviceData, nullptr, &engine.callback, &imageIn, &imageOut,
                                                &pStream, &nPercent);
    });
    Sweep<IAdditionalDeviceInfo>("FormatDeviceInfo", CLSID_tavoHawk, [&](IAdditionalDeviceInfo& driver) {
        ULONG cItems = 0;
        BSTR *pItems = nullptr, *pValues = nullptr;
        return driver.FormatDeviceInfo(&engine.deviceData, nullptr, &engine.callback, &imageIn, &cItems, &pItems,
                                       &pValues);
    });
    Sweep<IDeviceMultiPassErrorHandler>("OnExecutionFailed", CLSID_tavoHawk, [&](IDeviceMultiPassErrorHandler& driver) {
        return driver.OnExecutionFailed(&engine.deviceData, nullptr, nullptr, &engine.callback, 0, E_FAIL, &imageIn);
    });
    Sweep<IDeviceAnalyzeImage>("AnalyzeImage", CLSID_tavoHawk, [&](IDeviceAnalyzeImage& driver) {
        return driver.AnalyzeImage(&engine.deviceData, nullptr, nullptr, &engine.callback, &imageIn,
                                   ANALYZE_RECONSTRUCT);
    });
    EXPECT_THAT(failures, Contains(E_NOTIMPL));
    EXPECT_THAT(log.Lines(), Contains(NoEmulatorLine("TtavoHawkImpl::AnalyzeImage")));
}

// Apart from the others: each run waits 2.5 s, as the host expects.
TEST_F(OutOfMemory, TheImageReadGivesAFailure)
{
    TDownloadEngine engine(host, host.device);
    Sweep<IDeviceSpecifyImageRead>("SpecifyNextImageRead", CLSID_tavoHawk, [&](IDeviceSpecifyImageRead& driver) {
        return driver.SpecifyNextImageRead(&engine.deviceData, nullptr, nullptr, &engine.callback, 0, nullptr, nullptr,
                                           nullptr, nullptr);
    });
}
