/*
 * Plays four steps of work on one device, each with a script for the client and a check of what it
 * has left behind. A step hands two lambdas to TStage::Step: the first sets the script and makes
 * the host's call, the second looks at the client's blocks, the project or the device's memory.
 * The steps build on each other: the device from the first is used in all the others, and the
 * group address made while editing is the one that is linked. So their order is fixed.
 */
#include "demo/Tour.h"

#include "platform/host/DataPluginEvents.h"
#include "protocol/EtsFunktion.h"
#include "standin/rig/Console.h"

using namespace standin;

namespace demo {
namespace {

constexpr char DATA_HANDLER[] = "tavoZed3.tavoDataHandler";
constexpr std::uint16_t DEVICE_ADDRESS = 0x1107;
// The client sets the first two in step 2. DELAY appears only among the bytes that the download
// writes.
constexpr std::uint16_t MODE = 2, BRIGHTNESS = 60, DELAY = 5;
constexpr std::int32_t LAMP_ADDRESS = 3;

/// Whether the client got just one block with this code, and that holds the value at the offset.
bool ClientGot(const TStage& stage, TEnumEtsFunktion eCode, std::size_t nOffset, std::int32_t lValue)
{
    const auto blocks = stage.client.Blocks(eCode);
    // The count is tested first, so the first block is touched only if there is one.
    return blocks.size() == 1 && LongAt(blocks[0], nOffset) == lValue;
}

/// The script of the coming call, and what the audience is told of it.
void Play(TStage& stage, const char* szPlot, const TClientScript& script)
{
    PrintRow("client", szPlot);
    stage.client.Play(script);
}

bool AddDevice(TStage& stage)
{
    TSampleHost& host = stage.host;
    // Set inside the call and read by the check, which Step asks only after the call has
    // succeeded.
    TDevice* pDevice = nullptr;
    const auto add = [&] {
        pDevice = &host.project.AddDevice(host.program, host.line, DEVICE_ADDRESS);
        pDevice->description = L"Dimmer Eßtisch";
        // The 32-bit id is sent as two words, the low one first. The script can be made only here,
        // once the device exists and has an id.
        const TWireBytes blob = Words({LOWORD(pDevice->Id()), HIWORD(pDevice->Id()), 2, 0, 0x0001});
        Play(stage, "keeps data of its own with the new device", TClientScript().Send(FKT_ClBlobWrite, blob).Return(1));
        return stage.Create<IDataPluginDeviceEvent>(DATA_HANDLER)
            ->OnAddDevice(pDevice->Unknown(), host.program.deviceTemplate.Unknown());
    };
    return stage.Step("1. Add a device from the catalogue", add, [&] {
        return ClientGot(stage, FKT_CdiCreateDevice, 0, pDevice->Id()) && pDevice->extData.size() == 1;
    });
}

bool EditParameters(TStage& stage, TDevice& device)
{
    TSampleHost& host = stage.host;
    const auto edit = [&] {
        Play(stage, "reads the parameters, sets two and makes a group address",
             TClientScript()
                 .Walk(FKT_DalGetDeviceParamData, {0, device.Id()})
                 .Send(FKT_CoSetDeviceParameterValueLong, RequestBlock({device.parameters[0].Id(), MODE}))
                 .Send(FKT_CoSetDeviceParameterValueLong, RequestBlock({device.parameters[1].Id(), BRIGHTNESS}))
                 .Send(FKT_CoCreateGroupAddress,
                       RequestBlock({host.project.Id(), 1, 1, LAMP_ADDRESS}, {"Eßtisch schalten"}))
                 .Return(1));
        return stage.EditParameters(device);
    };
    return stage.Step("2. Edit its parameters", edit, [&] {
        // The walk has to bring one block more than there are parameters, so four for a device
        // with three.
        return stage.client.Blocks(FKT_DalGetDeviceParamData).size() == device.parameters.size() + 1 &&
               device.parameters[0].value.lVal == MODE && device.parameters[1].value.lVal == BRIGHTNESS &&
               host.middleGroup.groupAddresses.items.back()->place.nAddress == LAMP_ADDRESS;
    });
}

bool LinkObject(TStage& stage, TDevice& device)
{
    TDeviceObject& object = device.objects[0];
    // Needs a successful EditParameters before it, or the last group address would not be the
    // lamp's.
    TGroupAddress& lamp = *stage.host.middleGroup.groupAddresses.items.back();
    const auto link = [&] {
        Play(stage, "lets the linked object transmit",
             TClientScript().Send(FKT_SqlSetDeviceObjectTransFlag, RequestBlock({object.Id(), 1})).Return(1));
        return stage.Create<IDataPluginDeviceGroupCommunicationEvent>(DATA_HANDLER)
            ->OnAddAssociation(&object.Link(lamp));
    };
    // The block has to hold the id of the group address at offset 8, and the flag proves that the
    // client's own request reached the project.
    return stage.Step("3. Link an object to a group address", link,
                      [&] { return ClientGot(stage, FKT_CdiLinkObjToSubGroup, 8, lamp.Id()) && object.fTransmission; });
}

bool Download(TStage& stage, TDevice& device)
{
    constexpr std::uint16_t TABLE_AT = 0x0116, PARAMETERS_AT = 0x0100, REMOTE = 1;
    // The device address goes high byte first, 0x11 and then 0x07. The last two bytes are 0x0903,
    // which is group address 1/1/3 in its 5, 3 and 8 bits.
    const TWireBytes table = {2, HIBYTE(DEVICE_ADDRESS), LOBYTE(DEVICE_ADDRESS), 0x09, LAMP_ADDRESS};
    const TWireBytes parameters = {MODE, BRIGHTNESS, DELAY};
    // The last address of the table, not the one behind it: 0x0116 + 5 - 1 = 0x011A.
    const std::uint16_t wTableEnd = TABLE_AT + table.size() - 1;
    const auto download = [&] {
        Play(stage, "writes address table and parameters, reads the table back, resets",
             TClientScript()
                 .Send(FKT_EibSetAddress, Words({REMOTE, 0, DEVICE_ADDRESS}))
                 .Send(FKT_EibStartComm)
                 .Send(FKT_EibWriteMemBlock, WriteRequest(TABLE_AT, table))
                 .Send(FKT_EibWriteUserMemBlock, UserWriteRequest(PARAMETERS_AT, parameters))
                 .Send(FKT_EibReadMemBlock, ReadRequest(TABLE_AT, wTableEnd))
                 .Send(FKT_EibResetEibBcu)
                 .Send(FKT_EibStopComm)
                 .Return(1));
        return stage.DownloadToEnd(device);
    };
    return stage.Step("4. Download", download, [&] {
        // The answer is expected to begin with the words 0x0116, 0x0116, 0x011A and 0, with the
        // five bytes of the table behind them.
        const TWireBytes readBack = Join({Words({TABLE_AT, TABLE_AT, wTableEnd, 0}), table});
        // The memory shows that the writes arrived, and the block shows that reading brings the
        // same bytes back to the client.
        return device.memory.Read(AS_STANDARD_MEMORY, TABLE_AT, table.size()) == table &&
               device.memory.Read(AS_USER_MEMORY, PARAMETERS_AT, parameters.size()) == parameters &&
               stage.client.Blocks(FKT_EibReadMemBlock) == std::vector<TWireBytes>{readBack};
    });
}

} // namespace

bool Tour(TStage& stage)
{
    Print("Client   the stand-in");
    if (!AddDevice(stage))
        return false;
    // AddDevice has succeeded, so the list is not empty and its last device is the new one.
    TDevice& device = *stage.host.project.devices.items.back();
    if (!EditParameters(stage, device) || !LinkObject(stage, device) || !Download(stage, device))
        return false;
    Print("\nAll four steps succeeded.");
    return true;
}

} // namespace demo
