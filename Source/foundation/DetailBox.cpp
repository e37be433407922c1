#include "foundation/DetailBox.h"

#include "foundation/SprTavoZed3.h"
#include "platform/classlib/Application.h"
#include "platform/classlib/Controls.h"

#include <algorithm>
#include <array>

namespace {

constexpr int MARGIN = 8;
constexpr int ICON_SPACE = 42;
constexpr int BUTTON_WIDTH = 75;
constexpr int BUTTON_HEIGHT = 24;
constexpr int MIN_GROUP_WIDTH = 176;
/// From the top of a group box to that of its label.
constexpr int LABEL_TOP = 24;

/// The icon resources, by the icon bits of the flags.
constexpr std::array<const char*, 5> ICONS = {nullptr, "ImageStop", "ImageFrage", "ImageAusrufezeichen", "ImageInfo"};

/// The ids of the buttons from right to left; 0 for none.
using TAnswers = std::array<int, 3>;

/// By the button bits of the flags.
constexpr std::array<TAnswers, 6> ANSWERS = {{
    {IDOK},
    {IDOK, IDCANCEL},
    {IDRETRY, IDIGNORE, IDABORT},
    {IDYES, IDNO, IDCANCEL},
    {IDYES, IDNO},
    {IDRETRY, IDCANCEL},
}};

/// By the id of the button.
constexpr const char* BUTTON_CAPTIONS[] = {"",    "&Ok",  "&Abbrechen", "&Abbrechen", "&Wiederholen", "&Ignorieren",
                                           "&Ja", "&Nein"};

void ReportUnsupported(const char* szKind, TSite site = TSite("TFormDetailBox::SetFlags"))
{
    ShowMessageBox(Format("\nDiese MB_XXX-%s-Flags werden nicht unterstützt!\n\nFUNC: %s\nFILE: %s\nLINE: %d\n\n",
                          szKind, site.Method().c_str(), site.File(), site.Line()),
                   "Error: DetailBox", MB_ICONSTOP);
}

void SetButton(TButton& button, int nId)
{
    button.SetModalResult(nId);
    button.SetCaption(BUTTON_CAPTIONS[nId]);
    button.SetVisible(nId != 0);
    button.SetEnabled(nId != 0);
}

int FramedWidth(const TLabel& label)
{
    return label.Bounds().Width + 3 * MARGIN;
}

/// Puts the group box around its label, and yields its lower edge.
int Frame(TGroupBox& group, TLabel& label, int nLeft, int nTop, int nWidth)
{
    const TBounds text = label.Bounds();
    const int nHeight = LABEL_TOP + text.Height + MARGIN;
    group.SetBounds({nLeft, nTop, nWidth, nHeight});
    label.SetBounds({nLeft + MARGIN, nTop + LABEL_TOP, text.Width, text.Height});
    return nTop + nHeight;
}

/// The details pane is never hidden: while it is folded, the form ends above it.
class TFormDetailBox : public TForm {
public:
    TFormDetailBox(const AnsiString& message, const AnsiString& caption, const AnsiString& details, UINT uFlags);

private:
    void SetFlags(UINT uFlags);
    void SetButtons(const TAnswers& answers);
    void ButtonDetailsClick();
    void Arrange();
    int GroupWidth() const;
    void ArrangeButtons(int nTop, int nRight);

    TImage Image{*this, {MARGIN, 12, 36, 36}};
    TGroupBox GroupBoxMessage{*this, {}, "Message"};
    TLabel LabelMessage;
    TGroupBox GroupBoxDetails{*this, {}, "Detail"};
    TLabel LabelDetails;
    TButton Button1{*this, {}, ""};
    TButton ButtonDetails{*this, {}, "", [this] { ButtonDetailsClick(); }};
    TButton Button2{*this, {}, ""};
    TButton Button3{*this, {}, ""};
    bool m_bDetailsShown = false;
    int m_nIconSpace = 0;
};

TFormDetailBox::TFormDetailBox(const AnsiString& message, const AnsiString& caption, const AnsiString& details,
                               UINT uFlags)
    : TForm({}), LabelMessage(*this, {}, message), LabelDetails(*this, {}, details)
{
    SetCaption(caption);
    LabelMessage.SizeToText();
    LabelDetails.SizeToText();
    Button1.MakeDefault();
    SetFlags(uFlags);
    Arrange();
}

void TFormDetailBox::SetFlags(UINT uFlags)
{
    const UINT nIcon = (uFlags & MB_ICONMASK) >> 4;
    m_nIconSpace = nIcon != 0 ? ICON_SPACE : 0;
    if (nIcon >= ICONS.size())
        ReportUnsupported("Icon");
    const char* szIcon = nIcon < ICONS.size() ? ICONS[nIcon] : nullptr;
    Image.SetPicture(szIcon);
    Image.SetVisible(szIcon != nullptr);

    const UINT nButtons = uFlags & MB_TYPEMASK;
    if (nButtons >= ANSWERS.size())
        ReportUnsupported("Button");
    SetButtons(ANSWERS[nButtons < ANSWERS.size() ? nButtons : MB_OK]);
}

void TFormDetailBox::SetButtons(const TAnswers& answers)
{
    SetButton(Button1, answers[0]);
    SetButton(Button2, answers[1]);
    SetButton(Button3, answers[2]);
}

void TFormDetailBox::ButtonDetailsClick()
{
    m_bDetailsShown = !m_bDetailsShown;
    Arrange();
}

void TFormDetailBox::Arrange()
{
    const int nWidth = GroupWidth();
    const int nMessageBottom =
        Frame(GroupBoxMessage, LabelMessage, MARGIN + m_nIconSpace, MARGIN, nWidth - m_nIconSpace);
    const int nButtonTop = nMessageBottom + 2 * MARGIN;
    const int nDetailsTop = nButtonTop + BUTTON_HEIGHT + MARGIN;
    const int nDetailsBottom = Frame(GroupBoxDetails, LabelDetails, MARGIN, nDetailsTop, nWidth);
    ArrangeButtons(nButtonTop, MARGIN + nWidth);
    ButtonDetails.SetCaption(LanguageText(ltDetail) + (m_bDetailsShown ? "<<" : ">>"));
    SetClientSize({nWidth + 2 * MARGIN, m_bDetailsShown ? nDetailsBottom + MARGIN : nDetailsTop});
}

int TFormDetailBox::GroupWidth() const
{
    const int nAnswers = 1 + Button2.Visible() + Button3.Visible();
    const int nButtonRow = BUTTON_WIDTH + nAnswers * (MARGIN + BUTTON_WIDTH);
    return std::max({MIN_GROUP_WIDTH, nButtonRow, FramedWidth(LabelDetails), m_nIconSpace + FramedWidth(LabelMessage)});
}

void TFormDetailBox::ArrangeButtons(int nTop, int nRight)
{
    ButtonDetails.SetBounds({MARGIN, nTop, BUTTON_WIDTH, BUTTON_HEIGHT});
    for (TButton* pButton : {&Button1, &Button2, &Button3}) {
        pButton->SetBounds({nRight - BUTTON_WIDTH, nTop, BUTTON_WIDTH, BUTTON_HEIGHT});
        nRight -= BUTTON_WIDTH + MARGIN;
    }
}

} // namespace

int ShowDetailBox(const AnsiString& message, const AnsiString& caption, const AnsiString& details, UINT uFlags)
{
    return TFormDetailBox(message, caption, details, uFlags).ShowModal();
}

void ShowErrorBox(const AnsiString& message, TSite site)
{
    ShowDetailBox(message, "Error", site.Details(), MB_ICONSTOP);
}

void ShowErrorBox(const AnsiString& message, const AnsiString& firstDetail, TSite site)
{
    ShowDetailBox(message, "Error", firstDetail + "\n" + site.Details(), MB_ICONSTOP);
}
