// A client process reaches its device's memory from the parameter dialog of the built module.

#include "standin/rig/Rig.h"

#include <gmock/gmock.h>

using namespace testing;
using namespace standin;

namespace {

/// A client may send a bus request with its plain code, which the module acknowledges and puts back into its own
/// queue, or raised by 10000, as the module does, which it serves at once.
struct TLiveForm {
    const char* szName;
    std::uint32_t nRaise;
};

void PrintTo(const TLiveForm& form, std::ostream* pStream)
{
    *pStream << form.szName;
}

class LiveDevice : public TestWithParam<TLiveForm> {};

} // namespace

TEST_P(LiveDevice, MemoryIsWrittenAndReadBackAfterAFailureOfTheHost)
{
    const std::uint32_t nRaise = GetParam().nRaise;
    TRig rig;
    TDevice& device = rig.host.device;
    device.memory.Write(AS_USER_MEMORY, 0x00010000, {0x11, 0x22});
    rig.host.calls.Fail("get_Mask", E_FAIL);

    TClientScript script;
    script.Send(nRaise + 5102);
    script.Send(nRaise + 5302, Words({0, 0x0100, 0x0101, 0xBBAA, 0xFFFF})).AwaitReply();
    script.Send(nRaise + 5303, Words({7, 0, 0x0100, 0, 0x0101})).AwaitReply();
    script.Send(nRaise + 5305, Words({7, 0, 0, 1, 1, 1})).AwaitReply();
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

INSTANTIATE_TEST_SUITE_P(Form, LiveDevice, Values(TLiveForm{"Reposted", 0}, TLiveForm{"Direct", 10000}),
                         [](const auto& form) { return form.param.szName; });

// The mask read comes round again while a read that the client has sent itself connects, and waits behind it.
TEST(LiveDeviceQueue, ARequestThatFailsBehindOneSentDirectlyIsShownAndTheCallGoesOn)
{
    TRig rig;
    TDevice& device = rig.host.device;
    device.memory.Write(AS_STANDARD_MEMORY, 0x0100, {0x33, 0x44});
    int nRepostsWhileConnecting = 0;
    device.connection.WhileConnecting = [&] {
        for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);) {
            nRepostsWhileConnecting += message.message == WM_USER + 11005;
            DispatchMessageA(&message);
        }
    };
    rig.host.calls.Fail("get_Mask", E_FAIL);

    // The mask read is put back into the queue while the module is inside the acknowledge of the host information,
    // and the read comes in while the module sends its reply.
    TClientScript script;
    script.InsideNextAck().Send(5102);
    script.InsideNextReply().Send(15303, Words({7, 0, 0x0100, 0, 0x0101}));
    rig.client.Play(script.Send(1000).Return(1));

    EXPECT_EQ(rig.EditParameters(device), S_OK);
    EXPECT_EQ(nRepostsWhileConnecting, 1) << "the mask read has not waited";
    EXPECT_THAT(rig.boxes.Messages(), ElementsAre(HasSubstr(": Funktion get_Mask = E_FAIL")));
    EXPECT_THAT(rig.client.Blocks(5303), ElementsAre(Words({7, 0x0100, 0x0101, 0, 0x4433})));
    EXPECT_THAT(rig.client.Blocks(5102), IsEmpty());
    EXPECT_THAT(rig.client.Blocks(1000), SizeIs(1));
    EXPECT_EQ(rig.host.calls.Count("get_Mask"), 1u);
    EXPECT_EQ(rig.host.References(), 0);
}
