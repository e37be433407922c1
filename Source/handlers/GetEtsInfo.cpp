#include "handlers/GetEtsInfo.h"

namespace {

constexpr char SECTION[] = "ETS2 Simulation";
constexpr int DEFAULT_ETS_VERSION = 1299;

/// By default a 16-bit Windows application of version 1.2.0.101.
VS_FIXEDFILEINFO ReadVersion(const TProfileInfo& profile)
{
    const auto read = [&](const char* szKey, unsigned nDefault) { return profile.ReadHex(SECTION, szKey, nDefault); };
    return {
        .dwSignature = read("dwSignature", VS_FFI_SIGNATURE),
        .dwStrucVersion = read("dwStrucVersion", VS_FFI_STRUCVERSION),
        .dwFileVersionMS = read("dwFileVersionMS", 0x10002),
        .dwFileVersionLS = read("dwFileVersionLS", 101),
        .dwProductVersionMS = read("dwProductVersionMS", 0x10002),
        .dwProductVersionLS = read("dwProductVersionLS", 101),
        .dwFileFlagsMask = read("dwFileFlagsMask", VS_FFI_FILEFLAGSMASK),
        .dwFileFlags = read("dwFileFlags", 0),
        .dwFileOS = read("dwFileOS", VOS_DOS_WINDOWS16),
        .dwFileType = read("dwFileType", VFT_APP),
        .dwFileSubtype = read("dwFileSubtype", 0),
        .dwFileDateMS = read("dwFileDateMS", 0),
        .dwFileDateLS = read("dwFileDateLS", 0),
    };
}

tagEtsInfo MakeEtsInfo(const tagServerBlock& block)
{
    tagEtsInfo info = {};
    info.dwEtsVersion = block.ProfileInfo->ReadInteger(SECTION, "dwEtsVersion", DEFAULT_ETS_VERSION);
    block.WorkDir.copy(info.WorkDir, sizeof info.WorkDir - 1);
    block.LibraryDir.copy(info.LibraryDir, sizeof info.LibraryDir - 1);
    block.Cdi16bDllName.copy(info.Cdi16bDllName, sizeof info.Cdi16bDllName - 1);
    info.hWndSupport = LOWORD(block.hWndSupport.load());
    info.hWndParent = LOWORD(block.hWndParent);
    info.Version = ReadVersion(*block.ProfileInfo);
    return info;
}

} // namespace

void TGetEtsInfo::Execute(const COPYDATASTRUCT&)
{
    TRACE_ENTRY();
    if (!Acknowledge(FKT_GetEtsInfo))
        return;

    tagServerBlock& block = ServerBlock();
    block.tagEtsInfo = MakeEtsInfo(block);
    Reply(FKT_GetEtsInfo, BytesOf(block.tagEtsInfo), stNever);
}
