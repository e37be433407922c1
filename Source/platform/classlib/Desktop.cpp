#include "platform/classlib/Desktop.h"

namespace {

struct TVisit {
    WNDENUMPROC pfnVisit;
    LPARAM lParam;
    bool fGoOn = true;
};

BOOL CALLBACK VisitWindow(HWND hWnd, LPARAM lVisit)
{
    TVisit& visit = *reinterpret_cast<TVisit*>(lVisit);
    return visit.fGoOn = visit.pfnVisit(hWnd, visit.lParam);
}

BOOL CALLBACK VisitTree(HWND hWndTop, LPARAM lVisit)
{
    if (VisitWindow(hWndTop, lVisit))
        EnumChildWindows(hWndTop, VisitWindow, lVisit);
    return reinterpret_cast<TVisit*>(lVisit)->fGoOn;
}

} // namespace

void EnumAllWindows(WNDENUMPROC pfnVisit, LPARAM lParam)
{
    TVisit visit = {pfnVisit, lParam};
    EnumWindows(VisitTree, reinterpret_cast<LPARAM>(&visit));
}
