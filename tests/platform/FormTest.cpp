#include "platform/classlib/Application.h"
#include "platform/classlib/Controls.h"
#include "platform/classlib/Exception.h"
#include "platform/classlib/Timer.h"
#include "standin/host/BoxWatcher.h"
#include "tests/support/Windows.h"

#include <gmock/gmock.h>

#include <thread>

using namespace standin;
using namespace testing;

namespace {

constexpr UINT WM_STEP = WM_USER + 100;

/// Runs given steps as message handlers, and writes down its close events.
class TScriptedForm : public TForm {
public:
    explicit TScriptedForm(const TFormStyle& style = {.ClientSize = {200, 100}}) : TForm(style) {}

    void Post(std::function<void()> step)
    {
        m_Steps.push_back(std::move(step));
        PostMessageA(Handle(), WM_STEP, m_Steps.size() - 1, 0);
    }

    std::vector<AnsiString> Events;
    std::function<void()> OnSent;

private:
    void Dispatch(TMessage& message) override
    {
        if (message.Msg != WM_STEP)
            return TForm::Dispatch(message);
        InSendMessage() ? OnSent() : std::function(m_Steps[message.WParam])();
    }

    void FormCloseQuery() override { Events.emplace_back("query"); }
    void FormClose() override { Events.emplace_back(Visible() ? "close" : "close, hidden"); }

    std::vector<std::function<void()>> m_Steps;
};

POINT CenterOf(const TForm& form)
{
    const TBounds bounds = BoundsOf(form.Handle());
    return {bounds.Left + bounds.Width / 2, bounds.Top + bounds.Height / 2};
}

TEST(Form, CloseOnlyMarksAndTheEventsWaitForNestedLoops)
{
    TScriptedForm outer;
    TScriptedForm inner;
    outer.Post([&] {
        outer.Post([&] {
            outer.Close(IDYES);
            outer.Close(IDNO);
            inner.Post([&] { inner.Close(IDOK); });
        });
        EXPECT_EQ(inner.ShowModal(), IDOK);
        outer.Events.emplace_back("handler returns");
    });

    EXPECT_EQ(outer.ShowModal(), IDYES);
    EXPECT_THAT(outer.Events, ElementsAre("handler returns", "query", "close"));
    EXPECT_FALSE(outer.Visible());
}

TEST(Form, ModalLoopOfAnotherThreadEndsOnASentMessageAlone)
{
    std::atomic<HWND> hWnd = nullptr;
    std::thread thread([&] {
        TScriptedForm form;
        form.OnSent = [&] { form.Close(IDRETRY); };
        form.Post([&] { hWnd = form.Handle(); });
        EXPECT_EQ(form.ShowModal(), IDRETRY);
    });
    EXPECT_TRUE(PumpUntil([&] { return hWnd != nullptr; }));
    PumpFor(300);
    SendMessageA(hWnd, WM_STEP, 0, 0);
    thread.join();
    EXPECT_FALSE(IsWindow(hWnd));
}

TEST(Form, QuitClosesEveryLoopAndIsPassedOn)
{
    TScriptedForm outer;
    TScriptedForm inner;
    outer.Post([&] {
        inner.Post([] {
            PostQuitMessage(42);
            ProcessMessages();
        });
        EXPECT_EQ(inner.ShowModal(), IDCANCEL);
    });

    EXPECT_EQ(outer.ShowModal(), IDCANCEL);
    EXPECT_THAT(inner.Events, ElementsAre("query", "close"));
    EXPECT_THAT(outer.Events, ElementsAre("query", "close"));
    MSG message{};
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT)
        DispatchMessageA(&message);
    EXPECT_EQ(message.message, WM_QUIT);
    EXPECT_EQ(message.wParam, 42U);
}

TEST(Form, ModalFormEnablesAgainExactlyWhatItDisabled)
{
    TScriptedForm disabled;
    TScriptedForm other;
    TScriptedForm modal;
    disabled.Show();
    EnableWindow(disabled.Handle(), FALSE);
    other.Show();

    const TBoxWatcher watcher([&](const TBox&, HWND) { EXPECT_FALSE(IsWindowEnabled(modal.Handle())); });
    other.Post([&] {
        ShowMessage("nested");
        EXPECT_TRUE(IsWindowEnabled(modal.Handle()));
        EXPECT_FALSE(IsWindowEnabled(other.Handle()));
        modal.Close();
    });
    modal.ShowModal();

    EXPECT_TRUE(IsWindowEnabled(other.Handle()));
    EXPECT_FALSE(IsWindowEnabled(disabled.Handle()));
    EXPECT_EQ(GetActiveWindow(), other.Handle());
}

TEST(Form, ShowsWhatHandlersAndTimersThrowAndGoesOn)
{
    const TBoxWatcher watcher;
    TScriptedForm form;
    TTimer timer(form, 10, [&] {
        timer.SetEnabled(false);
        form.Close(IDOK);
        throw Exception("from the timer");
    });
    form.Post([&] {
        form.Post([&] { timer.SetEnabled(true); });
        throw E_FAIL;
    });

    EXPECT_EQ(form.ShowModal(), IDOK);
    EXPECT_THAT(watcher.Messages(), UnorderedElementsAre("undefined Error!", "from the timer"));
}

TEST(Form, OutlivesTheBoxThatWasActiveWhenItWasShown)
{
    TScriptedForm form;
    {
        TScriptedForm box;
        box.Post([&] {
            form.Show();
            box.Close();
        });
        box.ShowModal();
    }
    EXPECT_TRUE(IsWindowVisible(form.Handle()));
}

TEST(Form, TakesItsWindowAlongAlsoWhenTheHostHasSubclassedIt)
{
    HWND hWnd = nullptr;
    {
        const TForm form({});
        hWnd = form.Handle();
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefDlgProcA));
    }
    EXPECT_FALSE(IsWindow(hWnd));
}

TEST(Form, IsCentredOnTheActiveWindowOrElseOnTheScreen)
{
    TScriptedForm main({.ClientSize = {400, 300}});
    main.Show();
    EXPECT_NEAR(CenterOf(main).x, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
    EXPECT_NEAR(CenterOf(main).y, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
    SetWindowPos(main.Handle(), nullptr, 30, 50, 0, 0, SWP_NOSIZE);

    TScriptedForm form;
    form.Show();
    EXPECT_NEAR(CenterOf(form).x, CenterOf(main).x, 1);
    EXPECT_NEAR(CenterOf(form).y, CenterOf(main).y, 1);
}

TEST(Form, AnchorsFollowTheSizeWhichKeepsItsMinimum)
{
    TForm form({.Border = bsSizeable, .ClientSize = {300, 200}, .MinSize = {280, 190}});
    TButton fixed(form, {10, 10, 50, 20}, "");
    TButton right(form, {240, 10, 50, 20}, "");
    TMemo memo(form, {10, 40, 280, 150});
    right.SetAnchors(akTopRight);
    memo.SetAnchors(akAllSides);
    form.SetWindowState(wsMinimized);
    form.Show();
    EXPECT_TRUE(IsIconic(form.Handle()));

    ShowWindow(form.Handle(), SW_RESTORE);
    form.SetClientSize({400, 250});
    EXPECT_EQ(fixed.Bounds(), (TBounds{10, 10, 50, 20}));
    EXPECT_EQ(right.Bounds(), (TBounds{340, 10, 50, 20}));
    EXPECT_EQ(memo.Bounds(), (TBounds{10, 40, 380, 200}));

    form.SetClientSize({50, 50});
    EXPECT_EQ(BoundsOf(form.Handle()).Width, 280);
    EXPECT_EQ(BoundsOf(form.Handle()).Height, 190);
}

TEST(Memo, KeepsMoreTextThanAnEditControlTakesByDefault)
{
    TForm form({});
    TMemo memo(form, {0, 0, 200, 100});
    AnsiString expected;
    for (int n = 0; n < 100; ++n) {
        const AnsiString line = Format("%700d", n);
        memo.Add(line);
        expected += line + "\r\n";
    }
    EXPECT_TRUE(memo.Text() == expected);
}

} // namespace
