#pragma once

#include "platform/classlib/Graphics.h"
#include "platform/classlib/Window.h"

#include <optional>
#include <vector>

class TComponent;

enum TBorderStyle {
    bsDialog,   ///< fixed size, with a close box
    bsSingle,   ///< fixed size; the user cannot close it
    bsSizeable, ///< with all three title buttons and a button in the task bar; Esc does not close it
};

enum TPosition {
    poScreenCenter,
    poMainFormCenter, ///< on the host's active window; on the screen when there is none
};

enum TWindowState { wsNormal = 0, wsMinimized = 1, wsMaximized = 2 };

struct TFormStyle {
    const char* Caption = "";
    TBorderStyle Border = bsDialog;
    TPosition Position = poMainFormCenter;
    /// The size for which the controls are placed.
    SIZE ClientSize{};
    /// Of the whole window, frame included.
    SIZE MinSize{};
    TFont Font{};
    /// A system colour.
    int Color = COLOR_BTNFACE;
    /// The name of an icon resource.
    const char* Icon = nullptr;
    bool Hourglass = false;
};

/// A top-level window, made hidden. Its controls and timers are members of the descendant; the order of their
/// declaration is the tab order. A form is used and destroyed by the thread that made it.
///
/// Its window is of the system's dialog class, so the module has no class of its own to register or to take back.
/// An exception from a handler, a click or a timer is shown in a message box and goes no further. Before the box,
/// `HandlerFailed` lets the descendant end what the handler has left half done.
class TForm : public TWindow {
public:
    explicit TForm(const TFormStyle& style);
    virtual ~TForm();

    void Show();
    void Hide() noexcept;

    /// Shows the form with the thread's other windows disabled and dispatches all messages of the thread until the form
    /// is closed. Then runs the two close events, hides the form and yields the result that it was closed with.
    /// A WM_QUIT closes the form as well, and is passed on.
    int ShowModal();

    /// A modal form is only marked, and the first result stands: its loop goes on to the close events once the
    /// handlers on the stack have returned. Any other form is hidden. The close box and Esc close with IDCANCEL.
    void Close(int nModalResult = IDCANCEL) noexcept;

    /// 0 until a modal form has been closed.
    int ModalResult() const { return m_nModalResult; }

    /// The state in which the form will be shown.
    void SetWindowState(TWindowState eState) { m_eState = eState; }

    SIZE ClientSize() const;
    void SetClientSize(SIZE size);

    HFONT Font() const { return m_Font.get(); }

    /// Gives a key message the meaning that it has in a dialog, if it is for a form. True when that dealt with it.
    static bool HandleDialogKey(MSG& message);

protected:
    /// Receives what programs tell each other: WM_COPYDATA, and every message from WM_USER upward.
    /// An override passes on what it does not handle.
    virtual void Dispatch(TMessage& message);

    /// The close events of a modal form, in this order. The form is still on the screen.
    virtual void FormCloseQuery() {}
    virtual void FormClose() {}

    /// A handler of this form has thrown; the exception is shown next.
    virtual void HandlerFailed() noexcept {}

private:
    friend class TComponent;

    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) noexcept;

    void Place();
    std::optional<int> RunModal();

    // Each of these yields whether it has dealt with the message.
    bool HandleOwn(TMessage& message);
    bool CloseByUser();
    bool Notify(UINT_PTR nId, TMessage& message);
    bool ChooseColors(TMessage& message);
    bool ChooseCursor(TMessage& message) const;
    bool LimitSize(MINMAXINFO& limits) const;
    bool FollowSize();

    TFormStyle m_Style;
    TFontHandle m_Font;
    TIconHandle m_SmallIcon;
    TIconHandle m_LargeIcon;
    std::vector<TComponent*> m_Components;
    SIZE m_ArrangedSize;
    TWindowState m_eState = wsNormal;
    bool m_fPlaced = false;
    bool m_fModal = false;
    int m_nModalResult = 0;
};

/// A control or a timer: a member of a form, to which the form passes the messages that carry its id.
class TComponent {
public:
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

protected:
    explicit TComponent(TForm& form);
    virtual ~TComponent();

    TForm& Form() const { return m_Form; }
    UINT Id() const { return m_nId; }

    /// True when it has dealt with the message.
    virtual bool Notify(TMessage& /*message*/) { return false; }

    /// The form's client area has grown by so much.
    virtual void FormResized(SIZE /*growth*/) {}

private:
    friend class TForm;

    TForm& m_Form;
    UINT m_nId;
};
