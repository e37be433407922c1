#pragma once

#include "platform/classlib/Strings.h"

/// A file path, taken apart.
class TDateiName {
public:
    /// The empty path stands for the executable of the process.
    explicit TDateiName(const AnsiString& path);

    const AnsiString& GetFullName() const { return m_FullName; }

    /// Drive and directory. Only a directory below a drive's root loses its last backslash.
    AnsiString GetDir() const;
    const AnsiString& GetName() const { return m_Name; }
    AnsiString GetNameExt() const { return m_Name + m_Ext; }

    /// The whole path with another extension, given with or without its dot.
    AnsiString ChangeExt(const AnsiString& extension) const;

    /// Replaces every "\.\" by "\".
    static AnsiString RemoveDotDirs(AnsiString path);

private:
    AnsiString m_FullName;
    AnsiString m_Drive;
    AnsiString m_Dir;
    AnsiString m_Name;
    AnsiString m_Ext;
};
