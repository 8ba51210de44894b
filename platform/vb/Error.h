#pragma once
// The runtime error object and the "skip a failing statement and go on" helper.

#include <QString>
#include <cstdint>
#include <stdexcept>

namespace vb {

// Runtime error numbers the layer raises.
enum ErrorNumber : int32_t {
    ErrInvalidCall = 5,
    ErrOverflow = 6,
    ErrSubscript = 9,
    ErrDivisionByZero = 11,
    ErrTypeMismatch = 13,
    ErrOutOfStringSpace = 14,
    ErrBadFileNumber = 52,
    ErrFileNotFound = 53,
    ErrBadFileMode = 54,
    ErrFileAlreadyOpen = 55,
    ErrDiskFull = 61,
    ErrPastEndOfFile = 62,
    ErrTooManyFiles = 67,
    ErrDeviceUnavailable = 68,
    ErrPermissionDenied = 70,
    ErrPathFileAccess = 75,
    ErrPathNotFound = 76,
    ErrInvalidProperty = 380,
    ErrInvalidPicture = 481,
};

// A raised runtime error: number and description, as the error object holds them.
class Error : public std::runtime_error {
public:
    Error(int32_t number, const QString& description);
    int32_t number() const { return mNumber; }
    const QString& description() const { return mDescription; }

private:
    int32_t mNumber;
    QString mDescription;
};

// The standard description of a runtime error number ("Overflow" for 6).
QString ErrorDescription(int32_t number);

// Raises runtime error `number`; an empty description takes the standard one.
[[noreturn]] void Raise(int32_t number, const QString& description = {});

// The error object: the last error a trapped statement raised.
struct ErrObject {
    int32_t Number = 0;
    QString Description;
    void Clear();
};
ErrObject& Err();

// Runs a routine's statements one by one, skipping any statement that raises a
// runtime error and recording that error in Err(). Only statements passed to it
// are trapped; errors anywhere else still propagate. Err() is cleared when the
// trap is set up and when the routine leaves it, as on entry to and exit from a
// routine with such a trap.
class ResumeNext {
public:
    ResumeNext() { Err().Clear(); }
    ~ResumeNext() { Err().Clear(); }
    ResumeNext(const ResumeNext&) = delete;
    ResumeNext& operator=(const ResumeNext&) = delete;

    // Runs one statement; returns false when it failed and was skipped.
    template <class Statement>
    bool operator()(Statement&& statement)
    {
        try {
            statement();
            return true;
        } catch (const Error& e) {
            Err().Number = e.number();
            Err().Description = e.description();
            return false;
        }
    }
};

} // namespace vb
