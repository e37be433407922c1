#include "tests/hostile/Generator.h"

using namespace standin;

TRequest TGenerator::Next()
{
    TRequest request{Code(), {}};
    request.block = OneIn(10) ? Noise(Below(80)) : SoundBlock(request.nCode);
    while (OneIn(2))
        Damage(request.block);
    return request;
}

std::int32_t TGenerator::Extreme()
{
    return OneOf({0, 1, 2, 0xFF, 0x100, 0x7FFF, 0x8000, 0xFFFF, 0x10000, 0xFFFFF, 0x100000, 0x7FFFFFFF, 0x80000000, -1,
                  -2, -8, -16, -0x30});
}

/// Of an object of any kind, or of one that a request may have made.
std::int32_t TGenerator::AnyId()
{
    return m_Host.program.Id() + Below(150);
}

TWireBytes TGenerator::Noise(std::size_t nSize)
{
    TWireBytes bytes(nSize);
    std::ranges::generate(bytes, std::ref(m_Random));
    return bytes;
}

std::string TGenerator::Text()
{
    if (OneIn(4))
        return "%s%n%s%n";
    const std::size_t nLength = OneOf({0, 1, 12, 50, 254, 255, 256, 1100});
    return std::string(nLength, static_cast<char>(1 + Below(255)));
}

std::uint32_t TGenerator::Code()
{
    switch (Below(16)) {
    case 0: return OneIn(4) ? OneOf({Extreme(), m_Random(), Below(26000)}) : OneOf({1102, 1103, 2100, 2101});
    case 1: return OneIn(8) ? 4200 + Below(7) : OneOf({2100, 2101, 6000 + Below(16)}); // drawing is slow
    case 2: return OneIn(8) ? 1000 : OneOf({6003, 6005, 6006, 6008, 6010, 6014});
    case 3:
    case 4: return OneOf({4100, 4101, 4102, 4103, 4500});
    case 5:
    case 6: return OneOf({5100, 5100, 5200, 5302, 5303, 5304, 5305});
    case 7: return OneOf({5101, 5102, 5201, 5202, 5203, 5300, 5301, 15306, 15307});
    // The raised codes reach the live connection with the client's own block, not with a copy.
    case 8: return OneIn(4) ? OneOf({15102, 15200 + Below(4), 15300 + Below(6)}) : OneOf({15302, 15303, 15305});
    default: return OneOf({3100, 3101, 3102, 3103, 3200, 3201, 3202, 3203, 3204, 3300, 3301, 3302, 3400, 3401});
    }
}

TWireBytes TGenerator::SoundBlock(std::uint32_t nCode)
{
    const std::uint32_t dwStart = OneOf({0, 0x0100, 0x01F0, 0xFFF0, 0xFFFF0});
    const std::uint32_t nSize = 1 + Below(32);
    const std::uint32_t lDeviceId = OneOf({m_Host.device.Id(), m_Host.neighbour.Id(), AnyId()});
    switch (nCode % 10000) {
    case 1102:
    case 1103: return OneIn(2) ? ExportAnswer(Text()) : TWireBytes(1034, 'x');
    case 2100: return Join({Longs({lDeviceId, nSize}), Noise(nSize)});
    case 2101: return Longs({lDeviceId});
    case 5100: return Procedure();
    case 5200: return Words({1, 0, 0x1105});
    case 5302: return WriteRequest(dwStart, Noise(nSize));
    case 5303: return ReadRequest(dwStart, dwStart + nSize - 1);
    case 5304: return UserWriteRequest(dwStart, Noise(nSize));
    case 5305: return UserReadRequest(dwStart, dwStart + nSize - 1);
    default: break;
    }
    std::vector<std::int32_t> slots = Slots(nCode);
    if (OneIn(4))
        slots[Below(slots.size())] = AnyId();
    return nCode / 1000 == 4 ? RequestBlock(slots, {Text(), "", Text()}) : RequestBlock(slots);
}

std::vector<std::int32_t> TGenerator::Slots(std::uint32_t nCode)
{
    const TSampleHost& h = m_Host;
    const std::int32_t nAccess = 1 + Below(3), nFlag = Below(2), nSmall = Below(4);
    const TDeviceObject& object = h.device.objects[Below(3)];
    const TDeviceParameter& parameter = h.device.parameters[Below(3)];
    const std::int32_t lGroupId = OneOf({h.groupAddress.Id(), h.freeGroupAddress.Id()});
    const std::int32_t lLinkId = OneOf({h.association.Id(), h.neighbour.objects[0].associations[0].Id(), AnyId()});
    switch (nCode) {
    case 3100: return {nAccess, OneOf({h.device.Id(), h.neighbour.Id(), h.foreignDevice.Id()})};
    case 3101: return {nAccess, object.Id(), h.device.Id()};
    case 3102: return {nAccess, parameter.Id(), h.device.Id()};
    case 3200: return {nAccess, object.definition.Id(), OneOf({-1, parameter.definition.Id()}), h.program.Id()};
    case 3201: return {nAccess, parameter.definition.Id(), -1, h.program.Id()};
    case 3202: return {nAccess, lLinkId, OneOf({-1, lGroupId}), OneOf({-1, object.Id()})};
    case 3203: return {nAccess, h.line.Id(), h.area.Id()};
    case 3204: return {nAccess, h.area.Id(), h.project.Id()};
    case 3300: return {nAccess, h.mainGroup.Id(), h.project.Id()};
    case 3301: return {nAccess, h.middleGroup.Id(), h.mainGroup.Id()};
    case 3302: return {nAccess, lGroupId, h.middleGroup.Id()};
    case 3400: return {nAccess, h.project.Id()};
    case 4100: return {parameter.Id(), nSmall};
    case 4101:
    case 4102: return {object.Id(), lGroupId, nFlag};
    case 4103: return {h.project.Id(), nSmall, nFlag, nAccess};
    case 4500: return {nSmall, object.Id()};
    case 6014: return {lLinkId, nFlag};
    default: return {object.Id(), nFlag};
    }
}

TWireBytes TGenerator::Procedure()
{
    TWireBytes steps = {0xE0, 0xAD, 0x08, 0xA7, 0x6F, 0xC7, 0xD3, 0x11, 0xB2, 0x61, 0x00, 0x10, 0x4B, 0x09, 0x1E, 0x6B};
    for (std::uint32_t n = Below(5); n > 0; --n) {
        // The first is the write that the driver turns into a read for one model.
        TWireBytes step = OneIn(4) ? TWireBytes{0x38, 0x71, 0x02, 0x71, 0x03} : Noise(16);
        if (step.size() == 16)
            step[0] = OneOf({Below(0x10), Below(0x40), 0xF0, 0xFF});
        step.resize(16);
        steps = Join({steps, step});
    }
    TWireBytes block = Join({Noise(6), Longs({steps.size()}), steps});
    for (std::uint32_t n = 1 + Below(3); n > 0; --n)
        block = Join({block, Segment(n, n == 1)});
    return block;
}

TWireBytes TGenerator::Segment(std::uint32_t nIndex, bool fLast)
{
    const std::uint32_t dwStart = nIndex * 0x1000, nSize = OneOf({1, 16, 17, 0x102, 0x103, 0x104});
    const std::uint16_t wSpace = OneOf({2, 3, Below(12)});
    return Join({Longs({fLast ? 0 : m_Random()}), Words({wSpace, 1, 2}), Longs({dwStart, dwStart + nSize - 1}),
                 Noise(8 + 2 * nSize)});
}

void TGenerator::Damage(TWireBytes& block)
{
    const std::size_t nSize = block.size();
    // The fields lie at even offsets near the start; so do the borders at which a cut hurts most.
    const std::size_t nAt = Below(1 + std::min<std::size_t>(nSize, OneOf({12, 12, 56, 200})));
    const auto overwrite = [&](const TWireBytes& bytes) {
        const std::size_t nField = nAt & ~1U;
        std::copy_n(bytes.begin(), std::min(bytes.size(), nSize - nField), block.begin() + nField);
    };
    switch (Below(6)) {
    case 0: return block.resize(nAt);
    case 1: return block.resize(nSize - std::min<std::size_t>(nSize, 1 + Below(2)));
    case 2: return block.resize(nSize + 1 + Below(20), 0xAA);
    case 3: return overwrite(Words({LOWORD(Extreme())}));
    case 4: return overwrite(Longs({static_cast<std::uint32_t>(Extreme())}));
    default: return overwrite(Noise(1));
    }
}
