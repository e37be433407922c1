// A whole download when memory runs out, apart from the other entry points: each download that gets through waits
// 2 s for the client to stop.

#include "tests/support/OutOfMemory.h"
#include "platform/host/Download.h"
#include "standin/host/DownloadEngine.h"

using namespace standin;

TEST_F(OutOfMemory, TheDownloadGivesAFailure)
{
    TDownloadEngine engine(host, host.device);
    tagImage imageIn{}, imageOut{};
    IStream* pStream = nullptr;
    SHORT nPercent = 0;

    const auto downloadOnce = [&](IDeviceMultiPassCreateImage& driver) {
        HRESULT hr = S_OK;
        for (int nCall = 0; hr == S_OK && nCall < 100; ++nCall) {
            hr = driver.MultiPassCreateImage(&engine.deviceData, &engine.deviceData, nullptr, &engine.callback, 0,
                                             &imageIn, &imageOut, &pStream, &nPercent);
            CComPtr<IStream> spPass;
            spPass.Attach(std::exchange(pStream, nullptr));
        }
        return hr;
    };
    // A download that has ended holds nothing of the host's, so that the driver can start the next one.
    const auto download = [&](IDeviceMultiPassCreateImage& driver) {
        const HRESULT hr = downloadOnce(driver);
        EXPECT_EQ(host.References(), 0) << "the download is not over";
        return hr;
    };
    Sweep<IDeviceMultiPassCreateImage>("MultiPassCreateImage", CLSID_tavoHawk, download);
    SweepRelease("Release after the download", [&] {
        auto spDriver = Make<IDeviceMultiPassCreateImage>(CLSID_tavoHawk);
        downloadOnce(*spDriver.Get());
        return spDriver;
    });
}
