#pragma once

#include <windows.h>

namespace standin {

/// The host's main window, hidden at first. It offers the procedure for the live access to the host's devices.
class TMainWindow {
public:
    /// The values for the keys "sClassName" and "sCaption" of the module's ini file.
    static constexpr char CLASS_NAME[] = "StandinHostMainWindow";
    static constexpr char CAPTION[] = "ZED3";

    TMainWindow();
    TMainWindow(const TMainWindow&) = delete;
    TMainWindow& operator=(const TMainWindow&) = delete;
    ~TMainWindow();

    HWND Handle() const { return m_hWnd; }

    bool fOffersProcedure = true;

private:
    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT uMessage, WPARAM wParam, LPARAM lParam);

    HWND m_hWnd;
};

} // namespace standin
