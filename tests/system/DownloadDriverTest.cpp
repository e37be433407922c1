// What the driver answers without running a download.

#include "tests/system/DownloadRig.h"

#include "platform/com/Throwing.h"

#include <gmock/gmock.h>

using namespace standin;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

namespace {

class DownloadDriver : public testing::Test {
protected:
    template <class TInterface>
    CComPtr<TInterface> As()
    {
        return QueryOrThrow<TInterface>(rig.Driver());
    }

    HRESULT Analyze(DWORD dwOptions)
    {
        return As<IDeviceAnalyzeImage>()->AnalyzeImage(pDevice, nullptr, nullptr, nullptr, nullptr, dwOptions);
    }

    TDownloadRig rig;
    IDeviceData* pDevice = &rig.engine.deviceData;
    IDownloadCallback* pCallback = &rig.engine.callback;
    tagImage image{};
    IStream* pStream = nullptr;
    SHORT nPercent = 0;
};

} // namespace

TEST_F(DownloadDriver, ExistsOnlyOnceAtATime)
{
    rig.Driver();
    CComPtr<IUnknown> spSecond;
    EXPECT_EQ(rig.Plugin().Create("tavoZed3.tavoHawk", spSecond), E_ACCESSDENIED);
    EXPECT_EQ(rig.Plugin().Create("tavoZed3.tavoHawk", spSecond), E_ACCESSDENIED);
    rig.ReleaseDriver();
    EXPECT_EQ(rig.Plugin().Create("tavoZed3.tavoHawk", spSecond), S_OK);
}

TEST_F(DownloadDriver, StartsNoDownloadForNetworkOptionsMissingArgumentsOrAMissingDevice)
{
    for (const DWORD dwOption : {0xFF0000, 0x50000, 0x30000}) {
        rig.engine.dwOption = dwOption;
        EXPECT_EQ(rig.engine.Download(rig.Driver()), E_INVALIDARG);
    }
    EXPECT_EQ(As<IDeviceMultiPassCreateImage>()->MultiPassCreateImage(pDevice, pDevice, nullptr, pCallback, 0, nullptr,
                                                                      &image, nullptr, &nPercent),
              E_POINTER);
    rig.engine.dwOption = 0x2FFFF;
    rig.host.calls.Fail("get_Device", S_OK);
    EXPECT_EQ(rig.engine.Download(rig.Driver()), E_UNEXPECTED);

    EXPECT_THAT(rig.Errors(),
                ElementsAre("MultiPassCreateImage# dwOption: PROC_RE_CONFIG",
                            "MultiPassCreateImage# dwOption: PROC_FREQU_CHANNEL",
                            "MultiPassCreateImage# dwOption: PROC_INDIVADDR", "MultiPassCreateImage# catch(...)",
                            "MultiPassCreateImage# undefined Error!"));
    EXPECT_THAT(rig.boxes.Messages(), ElementsAre(EndsWith(": Pointer pImageIn is NULL! return = E_POINTER")));
    EXPECT_THAT(rig.client.Entries(), IsEmpty());
}

TEST_F(DownloadDriver, SurvivesAnEmulatorThatCannotBeMade)
{
    rig.installation.Set("ZED3", "sClassName", "NoSuchWindow");
    EXPECT_EQ(rig.engine.Download(rig.Driver()), E_UNEXPECTED);
    EXPECT_THAT(rig.boxes.Messages(), IsEmpty());
    EXPECT_EQ(Analyze(1), E_ACCESSDENIED);
    EXPECT_THAT(rig.boxes.Messages(), ElementsAre("There are more than one actvive ETS."));
}

TEST_F(DownloadDriver, IgnoresAFailedPassWithoutADownload)
{
    EXPECT_EQ(
        As<IDeviceMultiPassErrorHandler>()->OnExecutionFailed(pDevice, nullptr, nullptr, pCallback, 0, E_FAIL, nullptr),
        S_OK);
}

TEST_F(DownloadDriver, HasNoDeviceInformation)
{
    const auto spInfo = As<IAdditionalDeviceInfo>();
    ULONG cItems = 0;
    BSTR* pTexts = nullptr;
    EXPECT_EQ(spInfo->SpecifyNextDeviceInfoRead(pDevice, nullptr, pCallback, &image, &image, &pStream, &nPercent),
              E_NOTIMPL);
    EXPECT_EQ(spInfo->SpecifyNextDeviceInfoRead(pDevice, nullptr, nullptr, &image, &image, &pStream, nullptr),
              E_POINTER);
    EXPECT_EQ(spInfo->FormatDeviceInfo(pDevice, nullptr, pCallback, &image, &cItems, &pTexts, &pTexts), E_NOTIMPL);
    EXPECT_EQ(spInfo->FormatDeviceInfo(pDevice, nullptr, pCallback, &image, &cItems, &pTexts, nullptr), E_UNEXPECTED);

    EXPECT_THAT(rig.Errors(), ElementsAre("SpecifyNextDeviceInfoRead# E_NOTIMPL", "FormatDeviceInfo# E_NOTIMPL"));
    EXPECT_THAT(rig.boxes.Messages(), ElementsAre(EndsWith(": Pointer pCallback is NULL! return = E_POINTER"),
                                                  EndsWith(": Pointer ppValues is NULL! return = E_UNEXPECTED")));
}

TEST_F(DownloadDriver, AnswersAnImageReadWithItsFixedError)
{
    for (IDownloadCallback* pGiven : {pCallback, static_cast<IDownloadCallback*>(nullptr)}) {
        const DWORD dwStart = GetTickCount();
        EXPECT_EQ(As<IDeviceSpecifyImageRead>()->SpecifyNextImageRead(nullptr, nullptr, nullptr, pGiven, 0, nullptr,
                                                                      nullptr, nullptr, nullptr),
                  S_FALSE);
        EXPECT_GE(GetTickCount() - dwStart, 2450U);
    }
    EXPECT_THAT(rig.engine.callback.reports, ElementsAre("error 0x80004005 Dies ist die erste Fehlermeldung"));
}

TEST_F(DownloadDriver, LetsTheClientReconstructWhenTheAnalysisAsksForIt)
{
    EXPECT_EQ(Analyze(2), S_OK);
    EXPECT_THAT(rig.client.Entries(), IsEmpty());
    EXPECT_EQ(Analyze(3), S_FALSE);
    rig.client.Play(TClientScript().Return(0));
    EXPECT_EQ(Analyze(1), E_FAIL);
    EXPECT_THAT(rig.client.Exchange(), ElementsAre("CALL 1700", "CALL 1700"));

    rig.host.calls.Fail("get_Device", S_OK);
    EXPECT_EQ(Analyze(1), E_NOTIMPL);
    EXPECT_THAT(rig.Errors(), ElementsAre("AnalyzeImage# TtavoHawkImpl::AnalyzeImage#: Funktion "
                                          "CHawkImageHelper::GetDeviceInterface() = E_FAIL"));
}
