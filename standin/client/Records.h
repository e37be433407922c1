#pragma once

// Script and journal pass between the two processes as files beside the client's executable. Each is a row of
// records: a head of fixed size, a length, and that many bytes.

#include "standin/client/Wire.h"

#include <cstring>

namespace standin {

inline std::string ScriptFileOf(const std::string& executable)
{
    return executable + ".script";
}

inline std::string JournalFileOf(const std::string& executable)
{
    return executable + ".journal";
}

template <class THead>
struct TRecord : THead {
    TWireBytes Bytes;
};

template <class TValue>
void Append(std::string& file, const TValue& value)
{
    file.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class THead>
void Append(std::string& file, const TRecord<THead>& record)
{
    Append(file, static_cast<const THead&>(record));
    Append(file, record.Bytes.size());
    file.append(record.Bytes.begin(), record.Bytes.end());
}

/// Moves a value out of the front of `file`; false when that ends too early.
template <class TValue>
bool Take(std::string_view& file, TValue& value)
{
    if (file.size() < sizeof value)
        return false;
    std::memcpy(&value, file.data(), sizeof value);
    file.remove_prefix(sizeof value);
    return true;
}

/// Leaves out a last record that is still being written.
template <class THead>
std::vector<TRecord<THead>> ReadRecords(std::string_view file)
{
    std::vector<TRecord<THead>> records;
    THead head;
    std::size_t nSize = 0;
    while (Take(file, head) && Take(file, nSize) && nSize <= file.size()) {
        records.push_back({head, {file.begin(), file.begin() + nSize}});
        file.remove_prefix(nSize);
    }
    return records;
}

} // namespace standin
