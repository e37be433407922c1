#pragma once

#include "foundation/ProfileInfo.h"

/// The switch set of one ini file: which CDI calls may be carried out. A missing switch is off.
class TProfileData {
public:
    explicit TProfileData(const TProfileInfo* pProfile) : m_pProfile(pProfile) {}

    void ReadSwitch16B();

    bool fCdiOpenDll = false;
    bool fCdiCloseDll = false;
    bool fCdiCreateDevice = false;
    bool fCdiDeleteDevice = false;
    bool fCdiDoDownload2 = false;
    bool fCdiEditObject = false;
    bool fCdiEditParameters = false;
    bool fCdiLinkObjToSubGroup = false;
    bool fCdiUnlinkObjFromSubGroup = false;
    bool fCdiExportDevice = false;
    bool fCdiImportDevice = false;
    bool fCdiCopyDevice = false;
    bool fCdiImportDeviceWorkArround = false;
    bool fCdiExportDeviceWorkArround = false;
    bool fCdiEditDevice = false;
    bool fCdiCheckDevice = false;
    bool fCdiCheckTableSizes = false;
    bool fCdiDoDownload = false;
    bool fCdiDoUnload = false;
    bool fCdiDoReset = false;
    bool fCdiShowDeviceInfo = false;
    bool fCdiShowDeviceMemory = false;
    bool fCdiSwitchLED = false;
    bool fCdiDoReconstruct = false;
    bool fCdiDoPrint = false;

private:
    const TProfileInfo* m_pProfile;
};
