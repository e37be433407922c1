#include "standin/rig/Rig.h"

#include "platform/classlib/Exception.h"
#include "platform/host/DeviceParameterDialog.h"
#include "standin/host/DownloadEngine.h"

namespace standin {
namespace {

AnsiString KeyOf(const TProgram& program)
{
    return Format("Man:%ld/App:%ld/Ver:%d", program.manufacturer.lNumber, program.lDeviceType, program.nVersion);
}

} // namespace

TRig::TRig(TRigOptions options) : m_Module(std::move(options.Module))
{
    installation.InstallClient(KeyOf(host.program), options.CdiLibrary);
    installation.Set("ZED3", "sClassName", TMainWindow::CLASS_NAME);
    installation.Set("ZED3", "sCaption", TMainWindow::CAPTION);
}

const TPlugin& TRig::Plugin()
{
    return m_Plugin ? *m_Plugin : m_Plugin.emplace(m_Module);
}

HRESULT TRig::EditParameters(TDevice& device)
{
    const auto spDialog = Create<IDeviceParameterDialog>("tavoZed3.tavoEditParameterUI");
    IUnknown* pDevice = device.Unknown();
    const HRESULT hr = spDialog->SetObjects(1, &pDevice);
    return FAILED(hr) ? hr : spDialog->ShowModal(mainWindow.Handle());
}

HRESULT TRig::RunDownload(TDevice& device)
{
    TDownloadEngine engine(host, device);
    return engine.Download(Create<IUnknown>("tavoZed3.tavoHawk").Get());
}

void TRig::RequireCreated(HRESULT hr, const char* szProgId)
{
    if (FAILED(hr))
        throw Exception(Format("Cannot create %s: 0x%08lX", szProgId, hr));
}

} // namespace standin
