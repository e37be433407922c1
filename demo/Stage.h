#pragma once

#include "standin/rig/Rig.h"

namespace demo {

/// A line of a step's report. Any thread may print one.
void PrintRow(const char* szLabel, AnsiString text);

/// The rig before an audience: prints each step, its boxes and errors, its result and what it has changed.
class TStage : public standin::TRig {
public:
    /// Loads and registers the module at this full path.
    explicit TStage(const AnsiString& module);

    /// `call` is the host's part, and succeeds with S_OK. `hadEffect` is asked after it.
    bool Step(const AnsiString& title, const std::function<HRESULT()>& call,
              const std::function<bool()>& hadEffect = {});

    /// S_OK for a download that has come to its end.
    HRESULT DownloadToEnd(standin::TDevice& device);

private:
    void PrintErrors();
};

} // namespace demo
