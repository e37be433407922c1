#pragma once

// What belongs to no single form: the calling thread's messages and the system's message box.

#include "platform/classlib/Strings.h"

#include <windows.h>

#include <functional>
#include <optional>

/// Dispatches the calling thread's pending messages. A WM_QUIT stays in the queue for the loop that it is meant for.
void ProcessMessages();

/// Dispatches the calling thread's messages until `done` holds; it is asked again whenever a handler has returned.
/// A WM_QUIT ends the wait too; its exit code is the result, and the caller has to post it again.
[[nodiscard]] std::optional<int> ProcessMessagesUntil(const std::function<bool()>& done);

/// The system's message box, modal to every window of the calling thread. Yields the id of the pressed button.
int ShowMessageBox(const AnsiString& text, const AnsiString& caption, UINT uFlags);

/// The plain box: one OK button, and the program's name as its caption.
void ShowMessage(const AnsiString& text);

/// Shows the exception being handled. Memory that has run out can cost the box, but nothing is thrown.
void ShowCaughtException() noexcept;

/// Runs `action`, and shows in a message box what it throws.
template <class TAction>
void ShowExceptionsOf(const TAction& action) noexcept
{
    try {
        action();
    } catch (...) {
        ShowCaughtException();
    }
}
