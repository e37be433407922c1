// A whole download when memory runs out, apart from the other entry points: each download that gets through waits
// 2 s for the client to stop, so that the sweep of the download runs in slices, side by side.

#include "tests/support/OutOfMemory.h"
#include "platform/host/Download.h"
#include "standin/host/DownloadEngine.h"

using namespace standin;

/// A download as the host asks for it, call after call, with no pass executed.
class DownloadOutOfMemory : public OutOfMemory {
protected:
    HRESULT DownloadOnce(IDeviceMultiPassCreateImage& driver)
    {
        HRESULT hr = S_OK;
        for (int nCall = 0; hr == S_OK && nCall < 100; ++nCall) {
            IStream* pStream = nullptr;
            hr = driver.MultiPassCreateImage(&engine.deviceData, &engine.deviceData, nullptr, &engine.callback, 0,
                                             &m_ImageIn, &m_ImageOut, &pStream, &m_nPercent);
            CComPtr<IStream> spPass;
            spPass.Attach(pStream);
        }
        return hr;
    }

    TDownloadEngine engine{host, host.device};

private:
    tagImage m_ImageIn{}, m_ImageOut{};
    SHORT m_nPercent = 0;
};

/// So many that each slice waits for the client in only a few runs.
constexpr int DOWNLOAD_SLICES = 10;

class DownloadOutOfMemorySlice : public DownloadOutOfMemory, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(, DownloadOutOfMemorySlice, testing::Range(0, DOWNLOAD_SLICES));

TEST_P(DownloadOutOfMemorySlice, GivesAFailure)
{
    // A download that has ended holds nothing of the host's, so that the driver can start the next one.
    const auto download = [&](IDeviceMultiPassCreateImage& driver) {
        const HRESULT hr = DownloadOnce(driver);
        EXPECT_EQ(host.References(), 0) << "the download is not over";
        return hr;
    };
    Sweep<IDeviceMultiPassCreateImage>("MultiPassCreateImage", CLSID_tavoHawk, download, {GetParam(), DOWNLOAD_SLICES});
}

TEST_F(DownloadOutOfMemory, TheLastReleaseLeavesNothing)
{
    SweepRelease("Release after the download", [&] {
        auto spDriver = Make<IDeviceMultiPassCreateImage>(CLSID_tavoHawk);
        DownloadOnce(*spDriver.Get());
        return spDriver;
    });
}
