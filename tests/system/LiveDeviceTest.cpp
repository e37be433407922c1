// A client process reaches its device's memory from the parameter dialog of the built module.

#include "standin/rig/Rig.h"

#include <gmock/gmock.h>

using namespace testing;
using namespace standin;

TEST(LiveDevice, MemoryIsWrittenAndReadBackAfterAFailureOfTheHost)
{
    TRig rig;
    TDevice& device = rig.host.device;
    device.memory.Write(AS_USER_MEMORY, 0x00010000, {0x11, 0x22});
    rig.host.calls.Fail("get_Mask", E_FAIL);

    TClientScript script;
    script.Send(5102);
    script.Send(5302, Words({0, 0x0100, 0x0101, 0xBBAA, 0xFFFF})).AwaitReply();
    script.Send(5303, Words({7, 0, 0x0100, 0, 0x0101})).AwaitReply();
    script.Send(5305, Words({7, 0, 0, 1, 1, 1})).AwaitReply();
    rig.client.Play(script.Return(1));

    EXPECT_EQ(rig.EditParameters(device), S_OK);
    EXPECT_THAT(rig.client.Blocks(5102), IsEmpty());
    EXPECT_THAT(rig.boxes.Messages(), ElementsAre(HasSubstr(": Funktion get_Mask = E_FAIL")));
    EXPECT_THAT(device.memory.Read(AS_STANDARD_MEMORY, 0x0100, 2), ElementsAre(0xAA, 0xBB));
    EXPECT_THAT(rig.client.Blocks(5302), ElementsAre(Words({0})));
    EXPECT_THAT(rig.client.Blocks(5303), ElementsAre(Words({7, 0x0100, 0x0101, 0, 0xBBAA})));
    EXPECT_THAT(rig.client.Blocks(5305), ElementsAre(Words({7, 0, 0, 1, 1, 1, 0, 0x2211})));
    EXPECT_EQ(rig.host.References(), 0);
}
