#pragma once

// As in a dialog template, every control is placed in its form's client area; a group box only draws a frame.

#include "platform/classlib/Form.h"

#include <functional>

/// The edges of the form to which a control keeps its distance.
enum TAnchors { akTopLeft, akTopRight, akAllSides };

/// Made visible and enabled, with the form's font. Its window goes with the form's.
class TControl : public TComponent, public TWindow {
public:
    TBounds Bounds() const;
    void SetBounds(const TBounds& bounds);
    void SetAnchors(TAnchors eAnchors) { m_eAnchors = eAnchors; }
    void SetVisible(bool fVisible);
    void SetEnabled(bool fEnabled);
    void SetFont(const TFont& font);

    /// For controls that overlap. Not for one inside a group box, which would cover it.
    void KeepBehindEarlierControls();

protected:
    TControl(TForm& form, const char* szClass, DWORD dwStyle, const TBounds& bounds, const AnsiString& caption = {},
             DWORD dwExStyle = 0);

    HFONT Font() const { return m_Font ? m_Font.get() : Form().Font(); }
    LRESULT Perform(UINT uMsg, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void Invalidate();

private:
    void FormResized(SIZE growth) override;

    TFontHandle m_Font;
    TAnchors m_eAnchors = akTopLeft;
};

class TGroupBox : public TControl {
public:
    TGroupBox(TForm& form, const TBounds& bounds, const AnsiString& caption = {});
};

/// Only `taLeftJustify` never wraps a line.
enum TAlignment : DWORD {
    taLeftJustify = SS_LEFTNOWORDWRAP,
    taLeftWrapped = SS_LEFT,
    taCenter = SS_CENTER,
    taRightJustify = SS_RIGHT,
};

/// Shows its text as it stands: "\n" begins a line, and "&" is a character like any other.
class TLabel : public TControl {
public:
    TLabel(TForm& form, const TBounds& bounds, const AnsiString& caption = {}, TAlignment eAlignment = taLeftJustify);

    void SizeToText();
};

/// A lowered field with one centred line.
class TPanel : public TControl {
public:
    TPanel(TForm& form, const TBounds& bounds);
    TPanel(TForm& form, const TBounds& bounds, const TFont& font);

    void SetColor(COLORREF color);

private:
    bool Notify(TMessage& message) override;

    COLORREF m_Color = GetSysColor(COLOR_BTNFACE);
};

class TButton : public TControl {
public:
    TButton(TForm& form, const TBounds& bounds, const AnsiString& caption, std::function<void()> onClick = {});

    /// With a result other than 0 a click closes the form.
    void SetModalResult(int nModalResult) { m_nModalResult = nModalResult; }

    /// Enter presses this button unless another has the focus.
    void MakeDefault();

private:
    bool Notify(TMessage& message) override;

    std::function<void()> m_OnClick;
    int m_nModalResult = 0;
};

/// A list of lines with both scroll bars.
class TMemo : public TControl {
public:
    TMemo(TForm& form, const TBounds& bounds);

    void Add(const AnsiString& line);
    void Clear() { SetCaption(""); }

    /// Every line with "\r\n" behind it.
    AnsiString Text() const { return Caption(); }
};

/// Shows an icon resource of the module, with its transparency.
class TImage : public TControl {
public:
    TImage(TForm& form, const TBounds& bounds);

    /// Null shows nothing.
    void SetPicture(const char* szName);

private:
    TIconHandle m_Picture;
};
