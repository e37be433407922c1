#pragma once

#include "standin/client/Client.h"
#include "standin/host/BoxWatcher.h"
#include "standin/host/Installation.h"
#include "standin/host/Log.h"
#include "standin/host/MainWindow.h"
#include "standin/host/Plugin.h"
#include "standin/host/SampleHost.h"
#include "standin/host/Services.h"

#include <optional>

namespace standin {

struct TRigOptions {
    /// The file of the built module.
    AnsiString Module = "tavoZed3.dll";
    /// The CDI library of the sample program; a download tells the device's family by its name.
    AnsiString CdiLibrary = "076_demo";
};

/// Everything that a whole call needs: a machine with the module and a client installed, a running host with the
/// sample project, and a user who closes every box.
///
///     standin::TRig rig;
///     rig.client.Play(TClientScript().Send(1000).Return(1));
///     rig.EditParameters(rig.host.device);
///
/// The module is loaded when its first object is made, so the rig also serves code that is linked in.
/// Release the module's objects before the rig ends.
class TRig {
public:
    explicit TRig(TRigOptions options = {});

    TInstallation installation;
    TLog log;
    TServices services;
    TMainWindow mainWindow;
    TSampleHost host;
    TBoxWatcher boxes;
    TClient client{installation.ClientExe()};

    const TPlugin& Plugin();

    /// An object of the module, by its ProgID. Throws when the module refuses it.
    template <class TInterface>
    CComPtr<TInterface> Create(const char* szProgId)
    {
        CComPtr<TInterface> spObject;
        RequireCreated(Plugin().Create(szProgId, spObject), szProgId);
        return spObject;
    }

    /// Opens the parameter dialog as the host does, over its main window, and gives the dialog's result.
    HRESULT EditParameters(TDevice& device);

    /// Lets a new driver download to the device, and gives its last result: S_FALSE when all went well.
    HRESULT RunDownload(TDevice& device);

private:
    static void RequireCreated(HRESULT hr, const char* szProgId);

    AnsiString m_Module;
    std::optional<TPlugin> m_Plugin;
};

} // namespace standin
