/*
 * Keeps the lines that are written to the log source and hands them out, raw or in a form that
 * does not change when source lines move. TLog registers one TLogSource, which collects the lines
 * under a mutex, so that writing and reading may happen on different threads.
 */
#include "standin/host/Log.h"

#include "platform/com/ComObject.h"
#include "platform/host/LogSource.h"
#include "standin/host/HostAtWork.h"

#include <mutex>

namespace standin {

class TLogSource : public TComObject<ILogSource> {
public:
    struct tagLine {
        LONG lLevel;
        AnsiString text;
    };

    STDMETHODIMP Write(LONG lLevel, const char* szLine) override
    {
        const THostAtWork atWork;
        const std::scoped_lock lock(m_Mutex);
        m_Lines.push_back({lLevel, szLine});
        return S_OK;
    }

    std::vector<tagLine> Lines()
    {
        const std::scoped_lock lock(m_Mutex);
        // Returns a copy, made under the lock, so that the caller can walk it while more lines
        // arrive.
        return m_Lines;
    }

    void Clear()
    {
        const std::scoped_lock lock(m_Mutex);
        m_Lines.clear();
    }

private:
    std::mutex m_Mutex;
    std::vector<tagLine> m_Lines;
};

AnsiString WithoutLineNumbers(AnsiString text)
{
    // Starting at 1 keeps at - 1 inside the text. "TClass::Open#123 x" becomes "TClass::Open# x",
    // while "item #5" stays, as a space precedes the sign. If the digits run to the end, the count
    // is huge and erase stops at the end.
    for (size_t at = text.find('#', 1); at != AnsiString::npos; at = text.find('#', at + 1)) {
        if (IsCharAlphaNumericA(text[at - 1]))
            text.erase(at + 1, text.find_first_not_of("0123456789", at + 1) - at - 1);
    }
    return text;
}

TLog::TLog() : m_spSource(MakeComObject<TLogSource>()), m_Registration(CLSID_LogSource, m_spSource) {}

TLog::~TLog() = default;

std::vector<AnsiString> TLog::Lines() const
{
    std::vector<AnsiString> lines;
    for (const auto& line : m_spSource->Lines())
        lines.push_back(Format("%ld %s", line.lLevel, WithoutLineNumbers(line.text).c_str()));
    return lines;
}

std::vector<AnsiString> TLog::RawLines() const
{
    std::vector<AnsiString> lines;
    for (const auto& line : m_spSource->Lines())
        lines.push_back(line.text);
    return lines;
}

void TLog::Clear()
{
    m_spSource->Clear();
}

ULONG TLog::References() const
{
    constexpr ULONG nOwn = 2; // this object's and the class object's
    m_spSource->AddRef();
    // Release returns the count that is left: with one outside holder that is 3, so the result is
    // 1.
    return m_spSource->Release() - nOwn;
}

} // namespace standin
