/*
 * Turns a project into a flat list of named texts and a copy of each device's memory, so that two
 * moments can be compared after the project has moved on. The constructor walks the groups and
 * then the devices, with helpers that render flags, links and blobs as text. A comparison starts
 * from the later snapshot and looks up each fact by its name in the earlier one, so what exists
 * only in the earlier one gives no line. Changed memory bytes are joined into runs before they are
 * printed.
 */
#include "demo/Snapshot.h"

#include <algorithm>

using namespace standin;

namespace demo {
namespace {

// Limits both the bytes shown of a blob and the length of a run of changed memory.
constexpr std::size_t BYTES_PER_LINE = 16;

AnsiString Quoted(const WideString& text)
{
    return '"' + ToAnsi(text) + '"';
}

void AppendItem(AnsiString& list, const AnsiString& item)
{
    list += (list.empty() ? "" : ", ") + item;
}

AnsiString FlagsOf(const TDeviceObject& object)
{
    // The order here is the order in the text: an object with fTransmission and fRead set gives
    // "read, transmit".
    const std::pair<VARIANT_BOOL, const char*> flags[] = {{object.fCommunication, "communicate"},
                                                          {object.fRead, "read"},
                                                          {object.fWrite, "write"},
                                                          {object.fTransmission, "transmit"},
                                                          {object.fUpdate, "update"}};
    AnsiString list;
    for (const auto& [fSet, szName] : flags) {
        if (fSet)
            AppendItem(list, szName);
    }
    return list.empty() ? "none" : list;
}

AnsiString LinksOf(const TDeviceObject& object)
{
    AnsiString list;
    for (const TAssociation* pLink : object.associations.items)
        AppendItem(list, ToAnsi(pLink->groupAddress.place.text) + (pLink->fSend ? " (sending)" : ""));
    return list.empty() ? "none" : list;
}

AnsiString HexOf(std::span<const BYTE> bytes)
{
    AnsiString text;
    for (const BYTE nByte : bytes)
        text += Format(" %02X", nByte);
    return text;
}

AnsiString BlobText(const VARIANT& blob)
{
    // The variant must hold a one-dimensional array of bytes, since the data pointer and the first
    // bound are read directly. A blob of 20 bytes gives "20 bytes,", its first 16 in hex and "
    // ...".
    const std::span bytes(static_cast<const BYTE*>(blob.parray->pvData), blob.parray->rgsabound[0].cElements);
    const auto shown = bytes.first(std::min(bytes.size(), BYTES_PER_LINE));
    return Format("%u bytes,", bytes.size()) + HexOf(shown) + (shown.size() < bytes.size() ? " ..." : "");
}

AnsiString NameOf(TAddressSpace eSpace)
{
    switch (eSpace) {
    case AS_STANDARD_MEMORY: return "standard";
    case AS_USER_MEMORY: return "user";
    default: return Format("space %ld", eSpace);
    }
}

/// Neighbouring bytes that fit on a line.
struct tagRun {
    TAddressSpace eSpace;
    DWORD dwStart;
    std::vector<BYTE> bytes;

    // A run that starts at 0x0100 and has 3 bytes goes on only at 0x0103 in the same space. With
    // 16 bytes it is full, and the next neighbour has to open a new run.
    bool GoesOnAt(TAddressSpace eOther, DWORD dwAddress) const
    {
        return eOther == eSpace && dwAddress == dwStart + bytes.size() && bytes.size() < BYTES_PER_LINE;
    }
};

/// A byte that is written for the first time counts, also when it is 0.
std::vector<tagRun> ChangedRuns(const TSimulatedDevice::TBytes& before, const TSimulatedDevice::TBytes& after)
{
    TSimulatedDevice::TBytes changed;
    // Place and value are compared together, so a byte stays in the result when its place is new
    // or its value differs. The result is in order of space and address, and the loop below needs
    // that to find neighbours side by side.
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::inserter(changed, changed.end()));

    std::vector<tagRun> runs;
    for (const auto& [place, nByte] : changed) {
        // A new run is opened empty, so in either case the last run is the one that takes the
        // byte.
        if (runs.empty() || !runs.back().GoesOnAt(place.first, place.second))
            runs.push_back({place.first, place.second, {}});
        runs.back().bytes.push_back(nByte);
    }
    return runs;
}

} // namespace

AnsiString AddressOf(const TDevice& device)
{
    const int nAddress = device.physicalAddress.uiVal;
    // The top four bits, the next four and the low byte: 0x1107 gives "1.1.7".
    return Format("%d.%d.%d", nAddress >> 12, nAddress >> 8 & 0xF, nAddress & 0xFF);
}

TSnapshot::TSnapshot(const TProject& project)
{
    for (const TMainGroup* pMainGroup : project.mainGroups.items)
        TakeGroups(*pMainGroup);
    for (const TDevice* pDevice : project.devices.items)
        TakeDevice(*pDevice);
}

void TSnapshot::TakeGroups(const TMainGroup& mainGroup)
{
    const auto take = [&](const char* szKind, const auto& group) {
        // Each group is its own owner, so a new middle group and the new addresses in it get a
        // line each.
        m_Facts.push_back({&group, szKind + ToAnsi(group.place.text), Quoted(group.name)});
    };
    take("main group ", mainGroup);
    for (const TMiddleGroup* pMiddleGroup : mainGroup.middleGroups.items) {
        take("middle group ", *pMiddleGroup);
        for (const TGroupAddress* pAddress : pMiddleGroup->groupAddresses.items)
            take("group address ", *pAddress);
    }
}

void TSnapshot::TakeDevice(const TDevice& device)
{
    const AnsiString address = AddressOf(device);
    const auto take = [&](const AnsiString& name, const AnsiString& value) {
        m_Facts.push_back({&device, address + " " + name, value});
    };
    // This has to be the device's first fact: of a new device only this one is told, and it stands
    // for all its parameters and objects.
    take("device", Quoted(device.description));
    for (const TDeviceParameter* pParameter : device.parameters.items)
        take("parameter " + Quoted(pParameter->definition.name), std::to_string(pParameter->value.lVal));
    for (const TDeviceObject* pObject : device.objects.items) {
        take(Format("object %d name", pObject->nNumber), Quoted(pObject->name));
        take(Format("object %d flags", pObject->nNumber), FlagsOf(*pObject));
        take(Format("object %d links", pObject->nNumber), LinksOf(*pObject));
    }
    // The blob is named as the owner instead of the device. Otherwise data that a client stores
    // with a new device would be passed over along with the device's other facts.
    for (const auto& [name, blob] : device.extData)
        m_Facts.push_back({&blob, address + " client data", BlobText(blob)});
    // A copy, so later writes to the device leave this snapshot as it was. If two devices had the
    // same address, emplace would keep the first.
    m_Memories.emplace(address, device.memory);
}

std::vector<AnsiString> TSnapshot::ProjectChangesSince(const TSnapshot& earlier) const
{
    std::vector<AnsiString> lines;
    const void* pNewOwner = nullptr;
    for (const auto& [pOwner, name, value] : m_Facts) {
        const auto old = std::ranges::find(earlier.m_Facts, name, &tagFact::name);
        if (old == earlier.m_Facts.end()) {
            // The exchange remembers the owner and yields the one before. For a new device the
            // first fact finds another owner and is told, the second finds the same one and is
            // silent. This works because the facts of an owner lie next to each other.
            if (std::exchange(pNewOwner, pOwner) != pOwner)
                lines.push_back(Format("%s is new: %s", name.c_str(), value.c_str()));
        } else if (old->value != value) {
            lines.push_back(Format("%s: %s -> %s", name.c_str(), old->value.c_str(), value.c_str()));
        }
    }
    return lines;
}

std::vector<AnsiString> TSnapshot::MemoryChangesSince(const TSnapshot& earlier) const
{
    std::vector<AnsiString> lines;
    // A copy, because the lookup below adds an empty memory for a device that the earlier snapshot
    // does not have. All bytes written to such a device then count as changed.
    auto before = earlier.m_Memories;
    for (const auto& [address, memory] : m_Memories) {
        for (const auto& [eSpace, dwStart, bytes] : ChangedRuns(before[address].Written(), memory.Written()))
            lines.push_back(
                Format("%s %s 0x%04lX:%s", address.c_str(), NameOf(eSpace).c_str(), dwStart, HexOf(bytes).c_str()));
    }
    return lines;
}

} // namespace demo
