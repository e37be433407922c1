#include "platform/classlib/Thread.h"

#include "platform/classlib/Exception.h"
#include "platform/classlib/Strings.h"

#include <process.h>

TThread::~TThread()
{
    Terminate();
    WaitFor();
    if (m_hThread)
        CloseHandle(m_hThread);
}

void TThread::Start()
{
    m_hThread = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, Run, this, 0, nullptr));
    if (!m_hThread)
        throw Exception(Format("Unable to create a thread, error %lu", GetLastError()));
}

void TThread::WaitFor()
{
    if (!m_hThread)
        return;
    do {
        MSG message;
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    } while (MsgWaitForMultipleObjects(1, &m_hThread, FALSE, INFINITE, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1);
}

unsigned __stdcall TThread::Run(void* pThread) noexcept
{
    try {
        static_cast<TThread*>(pThread)->Execute();
        return 0;
    } catch (...) {
        return 1;
    }
}
