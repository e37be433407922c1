#include "standin/rig/Threads.h"

#include "platform/classlib/Exception.h"
#include "platform/classlib/Files.h"
#include "standin/client/Events.h"
#include "standin/host/Installation.h"
#include "standin/rig/Console.h"

#include <cxxabi.h>
#include <tlhelp32.h>
#include <winternl.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <span>
#include <thread>
#include <vector>

namespace standin {
namespace {

using namespace std::chrono_literals;

/// Enough for a thread that is on its way out, such as GoogleTest's watcher of the work's thread, and longer than the
/// system's pool keeps an idle worker, which is no fault of the program.
constexpr auto PATIENCE = 10s;
/// Of the outermost frames of the program's own code, those that tell what a thread was started to do.
constexpr std::size_t FRAMES_SHOWN = 10;

/// Through the system, which fails where the memory of a thread that has ended meanwhile is gone.
template <class T>
bool ReadOwnMemory(const void* pAddress, T* pValue, std::size_t nCount = 1)
{
    return ReadProcessMemory(GetCurrentProcess(), pAddress, pValue, nCount * sizeof(T), nullptr);
}

/// The other threads of this process that have not ended.
std::vector<TOwnedHandle> OtherThreads()
{
    std::vector<TOwnedHandle> threads;
    for (const DWORD idThread : ThreadsOfThisProcess()) {
        if (idThread == GetCurrentThreadId())
            continue;
        TOwnedHandle thread(OpenThread(SYNCHRONIZE | THREAD_QUERY_INFORMATION, FALSE, idThread));
        if (thread && GetProcessIdOfThread(thread.get()) == GetCurrentProcessId() &&
            WaitForSingleObject(thread.get(), 0) == WAIT_TIMEOUT)
            threads.push_back(std::move(thread));
    }
    return threads;
}

std::vector<TOwnedHandle> ThreadsLeftAfter(std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    std::vector<TOwnedHandle> running;
    while (!(running = OtherThreads()).empty()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left <= 0ms)
            break;
        WaitForSingleObject(running.front().get(), left.count());
    }
    return running;
}

std::string Demangled(const std::string& name)
{
    int nStatus = -1;
    const std::unique_ptr<char, decltype(&std::free)> pDemangled(
        abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &nStatus), std::free);
    return nStatus == 0 ? pDemangled.get() : name;
}

/// Without the underscore and the size of the arguments that a symbol's name carries on this platform.
std::string Undecorated(std::string name)
{
    if (name.starts_with('_'))
        name.erase(0, 1);
    if (const auto nAt = name.rfind('@'); nAt != std::string::npos && nAt > 0)
        name.erase(nAt);
    return name;
}

constexpr char FUNCTION_SECTION[] = ".text$";

/// Of a module as it is loaded.
const IMAGE_NT_HEADERS& HeadersOf(const BYTE* pImage)
{
    return *reinterpret_cast<const IMAGE_NT_HEADERS*>(pImage +
                                                      reinterpret_cast<const IMAGE_DOS_HEADER*>(pImage)->e_lfanew);
}

std::span<const IMAGE_SECTION_HEADER> SectionsOf(const BYTE* pImage)
{
    const IMAGE_NT_HEADERS& headers = HeadersOf(pImage);
    return {IMAGE_FIRST_SECTION(&headers), headers.FileHeader.NumberOfSections};
}

/// From the record itself, or from the string table that follows the symbols.
std::string NameOf(const IMAGE_SYMBOL& symbol, const std::string& file, std::size_t uStrings)
{
    const auto* szShort = reinterpret_cast<const char*>(symbol.N.ShortName);
    if (symbol.N.Name.Short != 0)
        return std::string(szShort, strnlen(szShort, sizeof symbol.N.ShortName));
    const std::size_t uName = uStrings + symbol.N.Name.Long;
    return uName < file.size() ? std::string(file.c_str() + uName) : std::string();
}

/// The functions of a module by their offsets, from the symbol table that the linker leaves in an unstripped file.
class TFunctionNames {
public:
    explicit TFunctionNames(HMODULE hModule);

    /// Empty where the module has no symbols.
    std::string At(std::uintptr_t uOffset) const;

private:
    std::map<std::uintptr_t, std::string> m_Names;
};

TFunctionNames::TFunctionNames(HMODULE hModule)
{
    const auto* pImage = reinterpret_cast<const BYTE*>(hModule);
    const IMAGE_FILE_HEADER& header = HeadersOf(pImage).FileHeader;
    const std::span sections = SectionsOf(pImage);
    const std::string file = ReadWholeFile(ModuleFileName(hModule));
    const std::size_t uSymbols = header.PointerToSymbolTable;
    if (uSymbols == 0 || uSymbols > file.size() ||
        header.NumberOfSymbols > (file.size() - uSymbols) / IMAGE_SIZEOF_SYMBOL)
        return;
    const std::size_t uStrings = uSymbols + std::size_t{header.NumberOfSymbols} * IMAGE_SIZEOF_SYMBOL;

    IMAGE_SYMBOL symbol;
    for (std::size_t i = 0; i < header.NumberOfSymbols; i += 1 + symbol.NumberOfAuxSymbols) {
        std::memcpy(&symbol, file.data() + uSymbols + i * IMAGE_SIZEOF_SYMBOL, IMAGE_SIZEOF_SYMBOL);
        if (symbol.SectionNumber <= 0 || std::size_t(symbol.SectionNumber) > sections.size())
            continue;
        const std::string name = NameOf(symbol, file, uStrings);
        const std::uintptr_t uOffset = sections[symbol.SectionNumber - 1].VirtualAddress + symbol.Value;
        // A function of a library's own may be known only by the section that the compiler gave it.
        if (ISFCN(symbol.Type))
            m_Names[uOffset] = Demangled(Undecorated(name));
        else if (name.starts_with(FUNCTION_SECTION))
            m_Names.try_emplace(uOffset, Demangled(name.substr(std::size(FUNCTION_SECTION) - 1)));
    }
}

std::string TFunctionNames::At(std::uintptr_t uOffset) const
{
    const auto follower = m_Names.upper_bound(uOffset);
    return follower == m_Names.begin() ? std::string() : std::prev(follower)->second;
}

HMODULE ModuleAt(const void* pAddress)
{
    HMODULE hModule = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<LPCSTR>(pAddress), &hModule);
    return hModule;
}

/// Module and offset, and the function where the module's file names it.
AnsiString PlaceOf(const void* pAddress)
{
    static std::map<HMODULE, TFunctionNames> functions;
    const HMODULE hModule = ModuleAt(pAddress);
    if (!hModule)
        return Format("%p", pAddress);
    const auto uOffset = static_cast<const BYTE*>(pAddress) - reinterpret_cast<const BYTE*>(hModule);
    const AnsiString place = Format("%s+0x%x", ExtractFileName(ModuleFileName(hModule)).c_str(), uOffset);
    const std::string function = functions.try_emplace(hModule, hModule).first->second.At(uOffset);
    return function.empty() ? place : function + " (" + place + ")";
}

/// The code of the program's own modules, which are those outside the system's folder.
class TOwnCode {
public:
    TOwnCode();

    /// Whether the word is the address behind a call in that code: a plain one, or one through a register or memory.
    bool HoldsReturnAddress(const void* pWord) const;

private:
    std::vector<std::span<const BYTE>> m_Sections;
};

TOwnCode::TOwnCode()
{
    char szWindows[MAX_PATH] = {};
    const std::size_t nWindows = GetWindowsDirectoryA(szWindows, MAX_PATH);
    const TOwnedHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, 0));
    MODULEENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL fFound = Module32First(snapshot.get(), &entry); fFound; fFound = Module32Next(snapshot.get(), &entry)) {
        if (_strnicmp(entry.szExePath, szWindows, nWindows) == 0)
            continue;
        for (const IMAGE_SECTION_HEADER& section : SectionsOf(entry.modBaseAddr)) {
            if (section.Characteristics & IMAGE_SCN_MEM_EXECUTE)
                m_Sections.emplace_back(entry.modBaseAddr + section.VirtualAddress, section.Misc.VirtualSize);
        }
    }
}

bool TOwnCode::HoldsReturnAddress(const void* pWord) const
{
    constexpr int LONGEST_CALL = 7;
    const auto uWord = reinterpret_cast<std::uintptr_t>(pWord);
    const auto holds = [&](std::span<const BYTE> section) {
        const auto uStart = reinterpret_cast<std::uintptr_t>(section.data());
        return uWord >= uStart + LONGEST_CALL && uWord < uStart + section.size();
    };
    if (std::ranges::none_of(m_Sections, holds))
        return false;
    BYTE before[LONGEST_CALL] = {};
    if (!ReadOwnMemory(static_cast<const BYTE*>(pWord) - LONGEST_CALL, before, LONGEST_CALL))
        return false;
    const BYTE* pCode = before + LONGEST_CALL;
    const auto isIndirectCall = [&](int nLength) {
        return pCode[-nLength] == 0xFF && (pCode[1 - nLength] & 0x38) == 0x10;
    };
    return pCode[-5] == 0xE8 || isIndirectCall(2) || isIndirectCall(3) || isIndirectCall(4) || isIndirectCall(6) ||
           isIndirectCall(LONGEST_CALL);
}

/// Left on the thread's stack by the functions of the program that it runs in, from the first on. A word that only
/// looks like such an address is rare, since it must follow a call.
std::vector<const void*> OutermostOwnFrames(HANDLE hThread)
{
    struct {
        NTSTATUS ExitStatus;
        const NT_TIB* pTib;
        CLIENT_ID ClientId;
        KAFFINITY AffinityMask;
        LONG Priority;
        LONG BasePriority;
    } basics{};
    NT_TIB tib{};
    MEMORY_BASIC_INFORMATION used{};
    if (NtQueryInformationThread(hThread, ThreadBasicInformation, &basics, sizeof basics, nullptr) != 0 ||
        !ReadOwnMemory(basics.pTib, &tib) ||
        !VirtualQuery(static_cast<const BYTE*>(tib.StackBase) - 1, &used, sizeof used) || used.State != MEM_COMMIT)
        return {};
    std::vector<const void*> stack(
        (static_cast<const BYTE*>(tib.StackBase) - static_cast<const BYTE*>(used.BaseAddress)) / sizeof(void*));
    if (!ReadOwnMemory(used.BaseAddress, stack.data(), stack.size()))
        return {};

    static const TOwnCode code;
    std::vector<const void*> frames;
    for (auto pWord = stack.rbegin(); pWord != stack.rend() && frames.size() < FRAMES_SHOWN; ++pWord) {
        if (code.HoldsReturnAddress(*pWord) && (frames.empty() || frames.back() != *pWord))
            frames.push_back(*pWord);
    }
    return frames;
}

AnsiString Describe(HANDLE hThread)
{
    void* pStart = nullptr;
    NtQueryInformationThread(hThread, ThreadQuerySetWin32StartAddress, &pStart, sizeof pStart, nullptr);
    AnsiString text = Format("thread %lu, started at ", GetThreadId(hThread)) + PlaceOf(pStart);
    for (const void* pFrame : OutermostOwnFrames(hThread))
        text += "\n    then in " + PlaceOf(pFrame);
    return text;
}

/// Names each thread that still runs when the patience is over.
int AwaitTheOtherThreads()
{
    const std::vector<TOwnedHandle> left = ThreadsLeftAfter(PATIENCE);
    for (const TOwnedHandle& thread : left)
        Print("A thread of this program is still running at its end: " + Describe(thread.get()));
    return left.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// What it throws is printed, and fails the program.
int ExitCodeOf(const std::function<int()>& step)
{
    try {
        return step();
    } catch (const std::exception& failure) {
        Print(failure.what());
        return EXIT_FAILURE;
    }
}

} // namespace

std::vector<DWORD> ThreadsOfThisProcess()
{
    const HANDLE hSnapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (hSnapshot == INVALID_HANDLE_VALUE)
        throw Exception(Format("The threads of this program cannot be listed, error %lu", GetLastError()));
    const TOwnedHandle snapshot(hSnapshot);
    std::vector<DWORD> threads;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL fFound = Thread32First(hSnapshot, &entry); fFound; fFound = Thread32Next(hSnapshot, &entry)) {
        if (entry.th32OwnerProcessID == GetCurrentProcessId())
            threads.push_back(entry.th32ThreadID);
    }
    if (std::ranges::find(threads, GetCurrentThreadId()) == threads.end())
        throw Exception("The threads of this program cannot be listed");
    return threads;
}

int RunToTheLastThread(const std::function<int()>& work)
{
    int nCode = EXIT_FAILURE;
    std::thread([&] { nCode = ExitCodeOf(work); }).join();
    const int nEnd = ExitCodeOf(AwaitTheOtherThreads);
    return nEnd == EXIT_SUCCESS ? nCode : nEnd;
}

} // namespace standin
