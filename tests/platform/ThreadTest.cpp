#include "platform/classlib/Thread.h"

#include "platform/classlib/Form.h"

#include <gtest/gtest.h>

namespace {

class TRenamingThread : public TThread {
public:
    explicit TRenamingThread(HWND hWnd) : m_hWnd(hWnd) { Start(); }

private:
    void Execute() override
    {
        while (!Terminated())
            Sleep(1);
        SetWindowTextA(m_hWnd, "renamed");
        throw E_FAIL;
    }

    HWND m_hWnd;
};

TEST(Thread, WaitForAnswersTheThreadsSendsAndSurvivesItsException)
{
    const TForm form({});
    TRenamingThread thread(form.Handle());
    thread.Terminate();
    thread.WaitFor();
    EXPECT_EQ(form.Caption(), "renamed");
}

} // namespace
