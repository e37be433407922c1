#pragma once

#include "call/ServerBlock.h"
#include "standin/client/Client.h"
#include "standin/host/BoxWatcher.h"
#include "standin/host/Installation.h"
#include "standin/host/Log.h"

#include <gmock/gmock.h>

/// A server block made by hand, and the stand-in client installed but not running.
class TServerWindowFixture : public testing::Test {
protected:
    using TLines = std::vector<AnsiString>;
    /// Runs on a thread of its own while the window is open.
    using TUser = std::function<void(HWND hWndServer)>;

    TServerWindowFixture();

    /// Shows a server window until it closes, and yields its result. Checks that it leaves no window and no thread.
    int Call(const standin::TClientScript& script, const TUser& user = {});

    void Set(const char* szKey, const char* szValue) const { m_Installation.Set("tavoZed3", szKey, szValue); }
    HWND Launch(const standin::TConduct& conduct = {});

    /// The level-2 lines of the log.
    TLines Errors() const;
    /// The trace list of the last call, without its time stamps and with every handle as "H".
    TLines SavedTraceList() const;
    AnsiString LostText() const { return "Client did not answer! " + m_Exe + "  demo16b"; }

    standin::TInstallation m_Installation;
    standin::TLog m_Log;
    CDazuLogging m_Logging;
    AnsiString m_Exe = m_Installation.Root() + "\\Device Maker\\demo.exe";
    standin::TClient m_Client{m_Exe};
    standin::TBoxWatcher m_Boxes;
    tagServerBlock m_Block;
};
