#pragma once

#include "standin/client/Wire.h"
#include "standin/host/SampleHost.h"

#include <random>

struct TRequest {
    std::uint32_t nCode = 0;
    standin::TWireBytes block;
};

/// Makes the requests of a client that has gone mad: sound ones about the sample host's objects, most of them
/// damaged afterwards, and sheer noise. A seed gives the same requests on every machine.
class TGenerator {
public:
    TGenerator(const standin::TSampleHost& host, std::uint32_t nSeed) : m_Host(host), m_Random(nSeed) {}

    TRequest Next();
    bool OneIn(std::uint32_t n) { return Below(n) == 0; }

private:
    std::uint32_t Below(std::uint32_t n) { return m_Random() % n; }
    std::int32_t OneOf(std::initializer_list<std::int64_t> values) { return values.begin()[Below(values.size())]; }
    std::int32_t Extreme();
    std::int32_t AnyId();
    standin::TWireBytes Noise(std::size_t nSize);
    std::string Text();

    std::uint32_t Code();
    standin::TWireBytes SoundBlock(std::uint32_t nCode);
    std::vector<std::int32_t> Slots(std::uint32_t nCode);
    standin::TWireBytes Procedure();
    standin::TWireBytes Segment(std::uint32_t nIndex, bool fLast);
    void Damage(standin::TWireBytes& block);

    const standin::TSampleHost& m_Host;
    std::mt19937 m_Random;
};
