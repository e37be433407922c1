/*
 * Runs a call between two snapshots of the project and reports what came of it. Step prints the
 * title, makes the call, and then prints the log, the changes and the result in this order. Boxes
 * reach the same report through a hook that the constructor sets.
 */
#include "demo/Stage.h"

#include "demo/Snapshot.h"
#include "foundation/CodeTexts.h"
#include "platform/classlib/Files.h"
#include "standin/rig/Console.h"

#include <algorithm>

using namespace standin;

namespace demo {
namespace {

void PrintChanges(const char* szLabel, const std::vector<AnsiString>& lines)
{
    if (lines.empty())
        PrintRow(szLabel, "unchanged");
    for (const AnsiString& line : lines)
        PrintRow(std::exchange(szLabel, ""), line);
}

} // namespace

void PrintRow(const char* szLabel, AnsiString text)
{
    // Texts from boxes and logs may have line breaks, and a row has to stay on one line.
    std::erase(text, '\r');
    std::ranges::replace(text, '\n', ' ');
    Print(Format("  %-8s %s", szLabel, text.c_str()));
}

TStage::TStage(const AnsiString& module) : TRig({.Module = module})
{
    // Set before Plugin, so that a box from loading the module is printed too.
    boxes.SetHook([](const TBox& box, HWND) { PrintRow("box", box.Caption + ": " + box.Message); });
    Plugin();
    Print("Module   " + ModuleFileName(GetModuleHandleA("tavoZed3.dll")));
    Print(L"Project  " + host.project.name);
}

bool TStage::Step(const AnsiString& title, const std::function<HRESULT()>& call, const std::function<bool()>& hadEffect)
{
    Print("\n" + title);
    const TSnapshot before(host.project);
    const HRESULT hr = call();
    const TSnapshot after(host.project);

    PrintErrors();
    PrintChanges("project", after.ProjectChangesSince(before));
    PrintChanges("memory", after.MemoryChangesSince(before));

    // Only S_OK passes, not other success codes. The effect is not asked for after a failed call,
    // and a step without such a check passes on the result alone.
    const bool fSucceeded = hr == S_OK && (!hadEffect || hadEffect());
    const AnsiString reason = hr == S_OK ? "the call did not have its effect" : "the host got " + TextHResult(hr);
    PrintRow("result", fSucceeded ? "ok" : "FAILED: " + reason);
    return fSucceeded;
}

HRESULT TStage::DownloadToEnd(TDevice& device)
{
    const HRESULT hr = RunDownload(device);
    // Step takes S_OK alone for success, so the S_FALSE of a finished download is translated.
    return hr == S_FALSE ? S_OK : hr;
}

/// With the log switched off, the module writes nothing else.
void TStage::PrintErrors()
{
    for (const AnsiString& line : log.RawLines())
        PrintRow("log", line);
    // Without this the next step would print these lines again.
    log.Clear();
}

} // namespace demo
