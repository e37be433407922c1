#pragma once

#include "foundation/Site.h"

#include <array>
#include <atomic>

/// Lets one of the module's COM objects at a time work with the emulator. Safe between threads.
///
/// It does not know who holds a flag: only an object whose Check was granted calls the matching Free.
class TInUse {
public:
    explicit TInUse(bool fLog);

    bool CheckHawk();
    void FreeHawk();

    bool CheckUI();
    void FreeUI();

    /// After a device deletion, and until the next `FreeData`, every data handler is let in.
    bool CheckData();
    void FreeData();

    void SetOnDeleteData() noexcept;

    /// True while no device deletion has been marked.
    bool CheckOnDelete() const;

    AnsiString StateText() const;

private:
    enum TFlag : unsigned { fHawk = 1, fUI = 2, fData = 4, fOnDelete = 8 };

    bool Check(TFlag flag, unsigned nAlsoGrantedBy = 0, TSite site = {});
    std::array<char, 48> State() const noexcept;

    // The flags are released from destructors, and no grant may be lost to a line: the lines are made without the
    // heap.
    void Trace(const char* szText, TSite site = {}) const noexcept;
    void TraceState(TSite site = {}) const noexcept;
    void TraceResult(bool fResult, TSite site = {}) const noexcept;
    template <class... TArgs>
    void TraceLine(TSite site, const char* szFormat, TArgs... args) const noexcept;

    const bool m_fLog;
    std::atomic<unsigned> m_nFlags = 0;
};

/// The arbiter of the process, made on first use. Throws, as `TProfileInfo` does, while the ini file is missing.
TInUse& InUse();
