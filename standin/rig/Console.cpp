#include "standin/rig/Console.h"

#include "standin/rig/Threads.h"

#include <filesystem>
#include <objbase.h>
#include <shellapi.h>
#include <vector>

namespace standin {
namespace {

std::string ToUtf8(std::wstring_view text)
{
    std::string result(3 * text.size(), '\0');
    result.resize(
        WideCharToMultiByte(CP_UTF8, 0, text.data(), text.size(), result.data(), result.size(), nullptr, nullptr));
    return result;
}

std::vector<WideString> Arguments()
{
    int nCount = 0;
    const std::unique_ptr<LPWSTR, decltype(&LocalFree)> pAll(CommandLineToArgvW(GetCommandLineW(), &nCount), LocalFree);
    return {pAll.get() + 1, pAll.get() + nCount};
}

} // namespace

void Print(std::wstring_view line)
{
    const std::string bytes = ToUtf8(line) + '\n';
    DWORD nWritten = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), bytes.size(), &nWritten, nullptr);
}

void Print(std::string_view line)
{
    Print(ToWide(line));
}

int RunHostProgram(const std::function<bool(TArguments)>& work)
{
    return RunToTheLastThread([&] {
        CoInitialize(nullptr);
        return work(Arguments()) ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}

WideString FullPath(const WideString& path)
{
    return std::filesystem::absolute(path).make_preferred();
}

} // namespace standin
