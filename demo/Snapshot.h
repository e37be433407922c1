#pragma once

#include "standin/host/Project.h"

namespace demo {

/// All that a client can change in a project and in the memory of its devices, at one moment.
class TSnapshot {
public:
    explicit TSnapshot(const standin::TProject& project);

    /// A line for each thing that is new or different.
    std::vector<AnsiString> ProjectChangesSince(const TSnapshot& earlier) const;
    std::vector<AnsiString> MemoryChangesSince(const TSnapshot& earlier) const;

private:
    struct tagFact {
        const void* pOwner; ///< what the fact comes with: of a new owner only the first fact is told
        AnsiString name;
        AnsiString value;
    };

    void TakeGroups(const standin::TMainGroup& mainGroup);
    void TakeDevice(const standin::TDevice& device);

    std::vector<tagFact> m_Facts;
    std::map<AnsiString, standin::TSimulatedDevice> m_Memories;
};

/// "1.1.5"
AnsiString AddressOf(const standin::TDevice& device);

} // namespace demo
