#pragma once

#include <windows.h>

/// Sends this program's calls of a system function elsewhere for as long as it lives.
class TReplacedImport {
public:
    TReplacedImport(void*& pImport, void* pReplacement) : m_pImport(pImport)
    {
        DWORD dwProtection = 0;
        VirtualProtect(&pImport, sizeof pImport, PAGE_READWRITE, &dwProtection);
        pImport = pReplacement;
    }
    ~TReplacedImport() { m_pImport = m_pOriginal; }

private:
    void*& m_pImport;
    void* const m_pOriginal = m_pImport;
};
