#include "standin/client/Wire.h"

namespace standin {
namespace {

void PutLong(TWireBytes& block, std::size_t nOffset, std::uint32_t nValue)
{
    for (std::size_t i = 0; i < 4; ++i)
        block.at(nOffset + i) = static_cast<std::uint8_t>(nValue >> 8 * i);
}

} // namespace

TWireBytes RequestBlock(const std::vector<std::int32_t>& slots, const std::vector<std::string>& strings)
{
    TWireBytes block(0x30);
    for (std::size_t i = 0; i < slots.size(); ++i)
        PutLong(block, 4 * i, slots[i]);
    for (std::size_t i = 0; i < strings.size(); ++i) {
        PutLong(block, 0x18 + 4 * i, strings[i].size() + 1);
        block.insert(block.end(), strings[i].begin(), strings[i].end());
        block.push_back(0);
    }
    return block;
}

TWireBytes ExportAnswer(std::string_view path)
{
    TWireBytes block = Join({TWireBytes(10), {path.begin(), path.end()}});
    block.resize(1034);
    return block;
}

TWireBytes Words(std::initializer_list<std::uint16_t> words)
{
    TWireBytes block;
    for (const std::uint16_t wWord : words) {
        block.push_back(LOBYTE(wWord));
        block.push_back(HIBYTE(wWord));
    }
    return block;
}

TWireBytes Join(std::initializer_list<TWireBytes> parts)
{
    TWireBytes bytes;
    for (const TWireBytes& part : parts)
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

TWireBytes Longs(std::initializer_list<std::uint32_t> longs)
{
    TWireBytes bytes;
    for (const std::uint32_t dwValue : longs)
        bytes = Join({bytes, Words({LOWORD(dwValue), HIWORD(dwValue)})});
    return bytes;
}

TWireBytes WriteRequest(std::uint16_t wStart, const TWireBytes& data)
{
    const std::uint16_t wEnd = wStart + data.size() - 1;
    return Join({Words({wStart, wStart, wEnd}), data, TWireBytes(data.size(), 0xFF)});
}

TWireBytes ReadRequest(std::uint16_t wStart, std::uint16_t wEnd)
{
    return Words({wStart, 0xEEEE, wStart, 0xEEEE, wEnd, 0xEEEE});
}

TWireBytes UserWriteRequest(std::uint32_t dwStart, const TWireBytes& data)
{
    return Join({Longs({dwStart, dwStart, dwStart + data.size() - 1}), data, TWireBytes(data.size(), 0xFF)});
}

TWireBytes UserReadRequest(std::uint32_t dwStart, std::uint32_t dwEnd)
{
    return Longs({dwStart, dwStart, dwEnd});
}

std::uint16_t WordAt(const TWireBytes& block, std::size_t nOffset)
{
    return MAKEWORD(block.at(nOffset), block.at(nOffset + 1));
}

std::int32_t LongAt(const TWireBytes& block, std::size_t nOffset)
{
    return MAKELONG(WordAt(block, nOffset), WordAt(block, nOffset + 2));
}

std::string TextAt(const TWireBytes& block, std::size_t nOffset)
{
    std::string text;
    while (const std::uint8_t nCharacter = block.at(nOffset + text.size()))
        text += static_cast<char>(nCharacter);
    return text;
}

} // namespace standin
