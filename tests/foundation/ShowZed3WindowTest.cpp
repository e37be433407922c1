#include "foundation/ShowZed3Window.h"

#include <future>
#include <gmock/gmock.h>
#include <thread>

namespace {

HWND MakeWindow(const char* szText, HWND hWndParent = nullptr)
{
    return CreateWindowA("Static", szText, hWndParent ? WS_CHILD : WS_POPUP, 0, 0, 50, 50, hWndParent, nullptr, nullptr,
                         nullptr);
}

} // namespace

TEST(MainWindowFinder, MatchesBothPrefixesAtAnyDepthAndShowsASingleMatch)
{
    const HWND hWndHost = MakeWindow("ZED3 - Project", MakeWindow("Middle", MakeWindow("Top")));
    MakeWindow("Zed3");
    MakeWindow("ZED");
    const auto isShown = [&] { return (GetWindowLongA(hWndHost, GWL_STYLE) & WS_VISIBLE) != 0; };

    EXPECT_EQ(TShowZed3Window("Statics", "ZED3").Find(), 0);
    TShowZed3Window finder("Stat", "ZED3");
    EXPECT_EQ(finder.Find(), 1);
    EXPECT_EQ(finder.Handle(), hWndHost);

    const HWND hWndSecond = MakeWindow("ZED3");
    EXPECT_EQ(finder.Find(), 2);
    EXPECT_EQ(finder.Show(nullptr), nullptr);
    EXPECT_FALSE(isShown());

    DestroyWindow(hWndSecond);
    EXPECT_EQ(finder.Show(nullptr), hWndHost);
    EXPECT_TRUE(isShown());
}

TEST(MainWindowFinder, PassesOverAFrozenWindow)
{
    std::promise<void> made, searched;
    const std::jthread frozen([&] {
        MakeWindow("ZED3 frozen");
        made.set_value();
        searched.get_future().wait();
    });
    made.get_future().wait();
    MakeWindow("ZED3");
    EXPECT_EQ(TShowZed3Window("Static", "ZED3").Find(), 1);
    searched.set_value();
}
