#pragma once

namespace standin {

/// Marks the host's own work on this thread, so that a test which makes the module's allocations fail can leave
/// the host's alone: a real host does not fail by throwing into the module.
class THostAtWork {
public:
    THostAtWork() { ++t_nDepth; }
    THostAtWork(const THostAtWork&) = delete;
    THostAtWork& operator=(const THostAtWork&) = delete;
    ~THostAtWork() { --t_nDepth; }

    static bool Now() { return t_nDepth > 0; }

private:
    static inline thread_local int t_nDepth = 0;
};

} // namespace standin
