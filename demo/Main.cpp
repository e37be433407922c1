// Shows the module at work: the whole tour with the stand-in client, or one call with somebody else's.

#include "demo/GuestClient.h"
#include "demo/Snapshot.h"
#include "demo/Tour.h"
#include "demo/Watchdog.h"
#include "platform/classlib/Exception.h"
#include "standin/rig/Console.h"

using namespace standin;
using namespace demo;

namespace {

bool TryClient(TStage& stage, const WideString& executable, bool fDownload)
{
    Print(L"Client   " + executable);
    TDevice& device = stage.host.device;
    return stage.Step((fDownload ? "Download to " : "Edit the parameters of ") + AddressOf(device), [&] {
        // Both objects live for this one call and end in reverse order: the watchdog thread is
        // stopped and joined first, then the guest is ended. Both are gone before Step takes its
        // second snapshot.
        const TGuestClient guest(stage, executable);
        const TWatchdog watchdog;
        return fDownload ? stage.DownloadToEnd(device) : stage.EditParameters(device);
    });
}

bool Demo(TArguments arguments)
{
    // One argument chooses the tour, three with a known last word choose a guest client. Anything
    // else, such as a client without edit or download, ends in the usage text.
    const bool fGuest = arguments.size() == 3 && (arguments[2] == L"edit" || arguments[2] == L"download");
    if (arguments.size() != 1 && !fGuest)
        throw Exception("usage: tavo-demo MODULE.dll [CLIENT.exe edit|download]");

    TStage stage(ToAnsi(FullPath(arguments[0])));
    return fGuest ? TryClient(stage, FullPath(arguments[1]), arguments[2] == L"download") : Tour(stage);
}

} // namespace

int main()
{
    return RunHostProgram(Demo);
}
