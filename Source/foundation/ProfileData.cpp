#include "foundation/ProfileData.h"

#include "foundation/DetailBox.h"
#include "foundation/SprTavoZed3.h"

#include <utility>

namespace {

constexpr std::pair<const char*, bool TProfileData::*> SWITCHES[] = {
    {"CdiOpenDll", &TProfileData::fCdiOpenDll},
    {"CdiCloseDll", &TProfileData::fCdiCloseDll},
    {"CdiCreateDevice", &TProfileData::fCdiCreateDevice},
    {"CdiDeleteDevice", &TProfileData::fCdiDeleteDevice},
    {"CdiDoDownload2", &TProfileData::fCdiDoDownload2},
    {"CdiEditObject", &TProfileData::fCdiEditObject},
    {"CdiEditParameters", &TProfileData::fCdiEditParameters},
    {"CdiLinkObjToSubGroup", &TProfileData::fCdiLinkObjToSubGroup},
    {"CdiUnlinkObjFromSubGroup", &TProfileData::fCdiUnlinkObjFromSubGroup},
    {"CdiExportDevice", &TProfileData::fCdiExportDevice},
    {"CdiImportDevice", &TProfileData::fCdiImportDevice},
    {"CdiCopyDevice", &TProfileData::fCdiCopyDevice},
    {"CdiImportDeviceWorkArround", &TProfileData::fCdiImportDeviceWorkArround},
    {"CdiExportDeviceWorkArround", &TProfileData::fCdiExportDeviceWorkArround},
    {"CdiEditDevice", &TProfileData::fCdiEditDevice},
    {"CdiCheckDevice", &TProfileData::fCdiCheckDevice},
    {"CdiCheckTableSizes", &TProfileData::fCdiCheckTableSizes},
    {"CdiDoDownload", &TProfileData::fCdiDoDownload},
    {"CdiDoUnload", &TProfileData::fCdiDoUnload},
    {"CdiDoReset", &TProfileData::fCdiDoReset},
    {"CdiShowDeviceInfo", &TProfileData::fCdiShowDeviceInfo},
    {"CdiShowDeviceMemory", &TProfileData::fCdiShowDeviceMemory},
    {"CdiSwitchLED", &TProfileData::fCdiSwitchLED},
    {"CdiDoReconstruct", &TProfileData::fCdiDoReconstruct},
    {"CdiDoPrint", &TProfileData::fCdiDoPrint},
};

} // namespace

void TProfileData::ReadSwitch16B()
{
    if (!m_pProfile) {
        ShowErrorBox("'m_pProfile'" + LanguageText(ltUndefinedVariable));
        return;
    }
    for (const auto& [szKey, fSwitch] : SWITCHES)
        this->*fSwitch = m_pProfile->ReadBool("Switches", szKey, false);
}
