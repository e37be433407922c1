#pragma once

#include "emulator/CdiEmulator.h"
#include "standin/rig/Rig.h"

#include <gmock/gmock.h>

/// For emulators that are linked into the test, over the sample host's device.
class TEmulatorFixture : public testing::Test, public standin::TRig {
protected:
    void TearDown() override { EXPECT_EQ(host.References(), 0); }

    TCdiEmulator Emulator(HWND hWndParent = nullptr) { return {&m_Writer, hWndParent, host.device.Ptr()}; }

    void SwitchLogOn() { installation.Set("Log", "fOn", "1"); }

private:
    CDazuLogging m_Writer;
};
