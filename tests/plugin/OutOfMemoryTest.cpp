// The module's entry points when memory runs out.

#include "tests/support/OutOfMemory.h"
#include "platform/host/DataPluginEvents.h"
#include "platform/host/DeviceParameterDialog.h"
#include "platform/host/Download.h"
#include "standin/host/DownloadEngine.h"

#include <olectl.h>

using namespace standin;
using testing::Contains;

// Calls the entry points directly, as functions linked into the test program, and not through a
// loaded DLL as the module tests do.
TEST_F(OutOfMemory, TheExportsGiveAFailure)
{
    // The first call of the process makes the class objects.
    const auto getClassObject = [] {
        // Local to the call, so that each run releases its class object again and starts with an
        // empty pointer.
        CComPtr<IClassFactory> spFactory;
        return DllGetClassObject(CLSID_tavoHawk, IID_IClassFactory, &spFactory);
    };
    // There is nothing to prepare for this call; the 0 only fills the place of the prepared value,
    // which the call ignores.
    Sweep(
        "DllGetClassObject", [] { return 0; }, [&](int) { return getClassObject(); }, S_OK);
    Sweep("DllRegisterServer", [] { return DllRegisterServer(); });
    Sweep("DllUnregisterServer", [] { return DllUnregisterServer(); });
    Sweep("DllCanUnloadNow", [] { return DllCanUnloadNow(); });
}

TEST_F(OutOfMemory, TheClassObjectsGiveAFailure)
{
    for (const CLSID& clsid : {CLSID_tavoEditParameterUI, CLSID_tavoHawk, CLSID_tavoDataHandler}) {
        // Fetched once ahead of the sweeps, so that they cover the creation of the object and not
        // the way to its class object.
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
    // A failed SetObjects leaves the dialog as it was, which only its hold on the device tells.
    const auto setObjects = [&](IDeviceParameterDialog& dialog, ULONG cObjects) {
        const long nHeldBefore = host.References();
        const HRESULT hr = dialog.SetObjects(cObjects, &pObject);
        if (FAILED(hr)) {
            EXPECT_EQ(host.References(), nHeldBefore) << "the failed call has changed the dialog's object";
        }
        return hr;
    };
    // Here the dialog starts empty, so a failed call that kept the device would show as one
    // reference too many.
    Sweep<IDeviceParameterDialog>("SetObjects", CLSID_tavoEditParameterUI,
                                  [&](IDeviceParameterDialog& dialog) { return setObjects(dialog, 1); });
    // Makes a dialog that already holds the device. The sweeps below need this state, first to
    // take the device away again and then to open the dialog for it.
    const auto prepare = [&] {
        auto spDialog = Make<IDeviceParameterDialog>(CLSID_tavoEditParameterUI);
        spDialog->SetObjects(1, &pObject);
        return spDialog;
    };
    // The opposite case: a count of zero takes the device away, and a failed call that had already
    // let go of it would show as one reference too few.
    Sweep("SetObjects of none", prepare,
          [&](const CComPtr<IDeviceParameterDialog>& spDialog) { return setObjects(*spDialog.Get(), 0); });
    Sweep("ShowModal", prepare,
          [&](const CComPtr<IDeviceParameterDialog>& spDialog) { return spDialog->ShowModal(mainWindow.Handle()); });
    // E_NOTIMPL does not stem from a lack of memory. Together with the line logged by ShowModal it
    // shows that the sweep got past the allocations and as far as the search for the emulator;
    // without this check, a ShowModal that always failed early would pass unnoticed.
    EXPECT_THAT(failures, Contains(E_NOTIMPL));
    EXPECT_THAT(log.Lines(), Contains(NoEmulatorLine("TtavoEditParameterUIImpl::ShowModal")));
    // The result of ShowModal does not matter here. What counts is that a dialog that has been
    // through an opening can be released under the same conditions.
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
    // Made once and shared by the sweeps for adding and deleting an association, so neither
    // includes the cost of making the link.
    TAssociation& link = host.neighbour.objects[2].Link(host.freeGroupAddress);
    const CComBSTR format(L"tavo"), productFormat(L"vd2"), directory(L"C:\\export");

    Sweep<TDevices>("OnAddDevice", handler, [&](TDevices& events) { return events.OnAddDevice(pDevice, pTemplate); });
    // The three sweeps of OnAddDevice differ in the second argument: the template, another device,
    // or null.
    Sweep<TDevices>("OnAddDevice, a copy", handler,
                    [&](TDevices& events) { return events.OnAddDevice(host.neighbour.Unknown(), pDevice); });
    Sweep<TDevices>("OnAddDevice, by undo", handler,
                    [&](TDevices& events) { return events.OnAddDevice(pDevice, nullptr); });
    Sweep<TDevices>("OnDeleteDevice", handler, [&](TDevices& events) {
        const HRESULT hr = events.OnDeleteDevice(pDevice);
        // The check runs inside the swept call, so allocations have to work again by then, or the
        // check itself could fail and hide what the handler did.
        const TAllocationsSucceed check;
        // Checked whatever the result was: even a call that has failed must leave the deletion
        // marked, which CheckOnDelete reports as false.
        EXPECT_FALSE(InUse().CheckOnDelete()) << "the deletion is not marked";
        return hr;
    });
    // The handler is released while its deletion is still marked, a state that the sweep above
    // does not release on its own account.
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
        // Starts as null for each run, so that a call that fails before it has made the array
        // leaves nothing to destroy.
        SAFEARRAY* pFiles = nullptr;
        const HRESULT hr = events.OnExportDevice(pDevice, format.Get(), directory.Get(), &pFiles, nullptr);
        SafeArrayDestroy(pFiles);
        return hr;
    });
    Sweep<TFiles>("OnImportDevice", handler,
                  [&](TFiles& events) { return events.OnImportDevice(pDevice, format.Get(), directory.Get()); });
    // Repeats the import with the other format name, since the handler may take a different path
    // for it.
    Sweep<TFiles>("OnImportDevice, a product format", handler,
                  [&](TFiles& events) { return events.OnImportDevice(pDevice, productFormat.Get(), directory.Get()); });
}

TEST_F(OutOfMemory, TheDownloadDriverGivesAFailure)
{
    // The engine and the images are set up once, outside the sweeps, so that their own allocations
    // are not among those that fail. Both images are zeroed and thus have no segments.
    TDownloadEngine engine(host, host.device);
    tagImage imageIn{}, imageOut{};
    IStream* pStream = nullptr;
    SHORT nPercent = 0;

    Sweep<IAdditionalDeviceInfo>("SpecifyNextDeviceInfoRead", CLSID_tavoHawk, [&](IAdditionalDeviceInfo& driver) {
        return driver.SpecifyNextDeviceInfoRead(&engine.deviceData, nullptr, &engine.callback, &imageIn, &imageOut,
                                                &pStream, &nPercent);
    });
    Sweep<IAdditionalDeviceInfo>("FormatDeviceInfo", CLSID_tavoHawk, [&](IAdditionalDeviceInfo& driver) {
        // Fresh for each run, so that no count or pointer from an earlier run is taken for a
        // result of this one.
        ULONG cItems = 0;
        BSTR *pItems = nullptr, *pValues = nullptr;
        return driver.FormatDeviceInfo(&engine.deviceData, nullptr, &engine.callback, &imageIn, &cItems, &pItems,
                                       &pValues);
    });
    Sweep<IDeviceMultiPassErrorHandler>("OnExecutionFailed", CLSID_tavoHawk, [&](IDeviceMultiPassErrorHandler& driver) {
        // E_FAIL is the error that the host reports to the driver, not the result expected from
        // the call.
        return driver.OnExecutionFailed(&engine.deviceData, nullptr, nullptr, &engine.callback, 0, E_FAIL, &imageIn);
    });
    Sweep<IDeviceAnalyzeImage>("AnalyzeImage", CLSID_tavoHawk, [&](IDeviceAnalyzeImage& driver) {
        return driver.AnalyzeImage(&engine.deviceData, nullptr, nullptr, &engine.callback, &imageIn,
                                   ANALYZE_RECONSTRUCT);
    });
    // As with the dialog, proves that the sweeps got beyond the failures of memory; the line ties
    // this to AnalyzeImage.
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
