#pragma once
// What the database reader and the program say to each other. Both sides
// use this header; it needs the standard library only.
//
// Request: the program's process id, the connection string, then the
// queries:
//   int text int(count) text...
// Reply: the connection's outcome, then each query's outcome in the order
// asked, then the end mark:
//   'C' query... 'Z'                               connected
//   'F' text(diagnostics) int(count) text... 'Z'   not connected: the installed drivers
//   query: 'X' text(diagnostics) int(known) int(count) text...
//                                                  did not run: the tables, where known
//        | 'H' int(count) (text(name) int(type))... row... rows-end
//   row:   'R' (0 | 1 text)...                     a value: null, or its text
//   rows-end: 'N' | 'G' text(diagnostics) | 'W' text(report)
// 'N' ends the rows; 'G' says that reading them failed; 'W' ends them with
// what the driver printed on its standard error while it read them.
// An int is 32 bits, little-endian; a text is an int length, then its bytes.

#include <cstdint>
#include <string>
#include <string_view>

namespace ado::wire {

constexpr char kConnected = 'C';
constexpr char kNotConnected = 'F';
constexpr char kNotRun = 'X';
constexpr char kHeader = 'H';
constexpr char kRow = 'R';
constexpr char kRowsEnd = 'N';
constexpr char kRowsFailed = 'G';
constexpr char kRowsReported = 'W';
constexpr char kEnd = 'Z';

// The reader's file descriptor for the program's socket.
constexpr int kSocket = 3;

inline void PutInt(std::string& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

inline void PutText(std::string& out, std::string_view text)
{
    PutInt(out, uint32_t(text.size()));
    out += text;
}

// Reads what the other side put, never past the end: once anything is
// missing, `ok` is false and every read gives nothing.
class Cursor {
public:
    explicit Cursor(std::string_view bytes)
        : mBytes(bytes)
    {
    }
    bool ok() const { return mOk; }
    bool AtEnd() const { return mBytes.empty(); }

    char Tag()
    {
        const std::string_view bytes = Take(1);
        return bytes.empty() ? '\0' : bytes[0];
    }
    uint32_t Int()
    {
        const std::string_view bytes = Take(4);
        uint32_t value = 0;
        for (int i = int(bytes.size()) - 1; i >= 0; --i)
            value = (value << 8) | uint8_t(bytes[i]);
        return value;
    }
    std::string_view Text() { return Take(Int()); }

private:
    std::string_view Take(size_t size)
    {
        if (!mOk || size > mBytes.size()) {
            mOk = false;
            return {};
        }
        const std::string_view taken = mBytes.substr(0, size);
        mBytes.remove_prefix(size);
        return taken;
    }

    std::string_view mBytes;
    bool mOk = true;
};

} // namespace ado::wire
