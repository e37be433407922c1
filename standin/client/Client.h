#pragma once

#include "standin/client/Events.h"
#include "standin/client/Journal.h"
#include "standin/client/Script.h"

namespace standin {

using TRows = std::vector<std::string>;

/// The controlling side of the stand-in client: installs the executable, gives it its script, and reads what its
/// processes got. They end with this object. The thread that made it kills and destroys it; any thread may read.
class TClient {
public:
    /// Copies the program to this full path, for the module to start it there.
    explicit TClient(std::string executable);
    TClient(const TClient&) = delete;
    TClient& operator=(const TClient&) = delete;
    ~TClient();

    /// For every call from now on, also of a process that is running already.
    void Play(const TClientScript& script) const;

    /// Starts a process as the module would, and yields its window once it has one.
    HWND Launch(const std::string& clientLibrary) const;

    void Signal() const;

    /// Returns when all its processes are gone.
    void Kill() const;

    /// All that has happened since the last `Forget`, in all processes.
    std::vector<TEntry> Entries() const;
    std::vector<TEntry> Entries(TEntryKind eKind) const;
    void Forget();

    /// The calls, acknowledges, replies and stops, without search, liveness questions and the close.
    TRows Exchange() const;
    TRows Rows(TEntryKind eKind) const;

    /// The blocks of the calls or replies with this function code.
    std::vector<TWireBytes> Blocks(std::uint32_t nCode) const;

    std::vector<TMeasurement> Measurements() const;

    /// Waits until the journal has such a row; false after a generous time. It handles no message meanwhile.
    [[nodiscard]] bool Await(std::string_view row) const;

private:
    std::string m_Executable;
    TClientEvents m_Events;
    std::size_t m_nForgotten = 0;
};

} // namespace standin
