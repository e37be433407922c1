#pragma once

#include "standin/rig/Rig.h"

#include <filesystem>

namespace demo {

/// A device maker's client in place of the stand-in. What it prints is printed, and it ends with this object.
///
/// The module starts only a program below its work directory, and gives it no output. So the stand-in client stays
/// there, deaf to the search, and tells when the module has started it and with which parameter. The guest is then
/// started in the same way in its own folder, where its libraries and files are.
class TGuestClient {
public:
    TGuestClient(standin::TRig& rig, std::filesystem::path executable);
    ~TGuestClient();

private:
    void Attend();
    /// Yields the end of the pipe from which its output is read.
    standin::TOwnedHandle Start(const AnsiString& parameter);
    void End();

    standin::TRig& m_Rig;
    std::filesystem::path m_Executable;
    standin::TOwnedHandle m_Job{CreateJobObjectA(nullptr, nullptr)};
    std::mutex m_Mutex; ///< keeps the start and the end apart
    standin::TOwnedHandle m_Process;
    DWORD m_idMainThread = 0;
    std::atomic<bool> m_fEnded = false;
    std::thread m_Attendant;
};

} // namespace demo
