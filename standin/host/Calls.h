#pragma once

#include "platform/classlib/Strings.h"

#include <mutex>
#include <optional>
#include <vector>
#include <windows.h>

namespace standin {

class TObject;

/// Records the calls that the host's objects get, and makes chosen ones go wrong.
///
/// A call is named "get_Name" or, more narrowly, "IArea::get_Name". QueryInterface counts as a call. A call that
/// goes wrong does nothing but answer the given result, so S_OK makes it answer without its object.
class TCalls {
public:
    size_t Count() const;
    size_t Count(std::string_view call) const;

    /// Every call so far, in order, as "IArea::get_Name".
    std::vector<AnsiString> Names() const;

    /// Starts the record anew.
    void Clear();

    /// From now on every call of that name goes wrong: on all objects, or on the given one.
    void Fail(std::string_view call, HRESULT hr, const TObject* pOnly = nullptr);

    /// The n-th call from now goes wrong, once. The next call is the first.
    void FailNth(size_t n, HRESULT hr);

    /// The name of the call that `FailNth` has hit; empty while it has hit none.
    AnsiString Hit() const;

    /// Lets every call work again.
    void Heal();

    /// Records a call, and gives its result if it is to go wrong.
    std::optional<HRESULT> Enter(const TObject& object, const char* szMethod);

private:
    struct tagCall {
        const char* szInterface;
        const char* szMethod;

        AnsiString Name() const;
        bool Matches(std::string_view call) const;
    };

    struct tagFault {
        AnsiString call;
        HRESULT hr;
        const TObject* pOnly;
    };

    mutable std::mutex m_Mutex;
    std::vector<tagCall> m_Calls;
    std::vector<tagFault> m_Faults;
    size_t m_nUntilNth = 0;
    HRESULT m_hrNth = S_OK;
    AnsiString m_Hit;
};

} // namespace standin
