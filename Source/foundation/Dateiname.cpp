#include "foundation/Dateiname.h"

#include "platform/classlib/Files.h"

namespace {

constexpr size_t MAX_PIECE = 255;

/// Removes the first `nLength` characters from `rest` and returns them as one piece of the path.
AnsiString TakePiece(std::string_view& rest, size_t nLength)
{
    const std::string_view piece = rest.substr(0, nLength);
    rest.remove_prefix(piece.size());
    return AnsiString(piece.substr(0, MAX_PIECE));
}

size_t DirectoryLength(std::string_view path)
{
    const size_t nLength = path.find_last_of("\\/") + 1;
    const std::string_view last = path.substr(nLength);
    return last == "." || last == ".." ? path.size() : nLength;
}

} // namespace

TDateiName::TDateiName(const AnsiString& path)
    : m_FullName(RemoveDotDirs(path.empty() ? ModuleFileName(nullptr) : path))
{
    std::string_view rest = std::string_view(m_FullName).substr(0, MAX_PATH);
    m_Drive = TakePiece(rest, rest.size() > 1 && rest[1] == ':' ? 2 : 0);
    m_Dir = TakePiece(rest, DirectoryLength(rest));
    m_Name = TakePiece(rest, rest.rfind('.'));
    m_Ext = TakePiece(rest, rest.size());
}

AnsiString TDateiName::GetDir() const
{
    AnsiString dir = m_Drive + m_Dir;
    if (dir.size() > 3 && dir[1] == ':' && dir.ends_with('\\'))
        dir.pop_back();
    return dir;
}

AnsiString TDateiName::ChangeExt(const AnsiString& extension) const
{
    const bool fSeparated = m_Dir.empty() || m_Dir.ends_with('\\') || m_Dir.ends_with('/');
    const bool fDotted = extension.empty() || extension.starts_with('.');
    return m_Drive + m_Dir + (fSeparated ? "" : "\\") + m_Name + (fDotted ? "" : ".") + extension;
}

AnsiString TDateiName::RemoveDotDirs(AnsiString path)
{
    for (size_t at = 0; (at = path.find(R"(\.\)", at)) != AnsiString::npos;)
        path.erase(at + 1, 2);
    return path;
}
