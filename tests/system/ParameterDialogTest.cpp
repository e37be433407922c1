// What the host and the user get from the parameter dialog of the built module, and the two files that are installed.

#include "foundation/ProfileData.h"
#include "standin/rig/Rig.h"

#include <gmock/gmock.h>

using namespace testing;
using namespace standin;

TEST(ParameterDialog, TellsTheReasonsOfAFailureApart)
{
    TRig rig;
    const auto expectFailure = [&](HRESULT hr, const AnsiString& message) {
        EXPECT_EQ(rig.EditParameters(rig.host.device), hr);
        EXPECT_THAT(rig.boxes.Messages(), ElementsAre(message));
        EXPECT_THAT(rig.log.Lines(), Contains("2 TtavoEditParameterUIImpl::ShowModal# -ERROR- " + message));
        EXPECT_EQ(rig.host.References(), 0);
        rig.boxes.Clear();
    };

    {
        const TMainWindow secondHost;
        expectFailure(E_ACCESSDENIED, "There are more than one actvive ETS.");
    }

    rig.client.Play(TClientScript().Return(0));
    EXPECT_EQ(rig.EditParameters(rig.host.device), E_FAIL);

    rig.installation.SetForClient("ServerBlock", "ClientExe", "missing.exe");
    expectFailure(E_NOTIMPL, "File not found: " + rig.installation.WorkDir() + "\\missing.exe");
    EXPECT_THAT(rig.client.Exchange(), ElementsAre("CALL 1201"));
}

TEST(ParameterDialog, OpensWithTheOptimisedModuleAndTheIniFileAsShipped)
{
    TRig rig({.Module = R"(..\..\tavoZed3.dll)"});
    rig.client.Play(TClientScript().Send(1000).Return(1));
    EXPECT_EQ(rig.EditParameters(rig.host.device), S_OK);

    ASSERT_TRUE(CopyFileA(R"(..\..\..\resources\tavoZed3.ini)", rig.installation.ModuleIni().c_str(), FALSE));
    rig.installation.Set("ZED3", "sClassName", TMainWindow::CLASS_NAME);
    rig.installation.Set("App2Modul", "Man:76/App:4711/Ver:1", "076_demo");
    EXPECT_EQ(rig.EditParameters(rig.host.device), S_OK);

    const std::vector hostInformation = rig.client.Blocks(1000);
    ASSERT_THAT(hostInformation, SizeIs(2));
    EXPECT_EQ(hostInformation[1], hostInformation[0]) << "the file's values are not the defaults";
    EXPECT_THAT(rig.log.Lines(), IsEmpty());

    // A misspelt switch would skip its call and report success.
    const TProfileInfo profile;
    TProfileData on(&profile);
    on.ReadSwitch16B();
    EXPECT_THAT((std::vector{on.fCdiCreateDevice, on.fCdiCopyDevice, on.fCdiDeleteDevice, on.fCdiLinkObjToSubGroup,
                             on.fCdiUnlinkObjFromSubGroup, on.fCdiExportDevice, on.fCdiImportDevice, on.fCdiDoDownload2,
                             on.fCdiDoReconstruct}),
                Each(true));
}
