/*
 * Builds the runtime error exception, maps error numbers to their standard text, throws through
 * Raise, and keeps the one shared error object.
 */
#include "Error.h"

namespace vb {

// The std::runtime_error base gets the description as its what() text, converted to a standard
// string; mDescription keeps the QString itself.
Error::Error(int32_t number, const QString& description)
    : std::runtime_error(description.toStdString())
    , mNumber(number)
    , mDescription(description)
{
}

QString ErrorDescription(int32_t number)
{
    switch (number) {
    case ErrInvalidCall: return QStringLiteral("Invalid procedure call or argument");
    case ErrOverflow: return QStringLiteral("Overflow");
    case ErrSubscript: return QStringLiteral("Subscript out of range");
    case ErrDivisionByZero: return QStringLiteral("Division by zero");
    case ErrTypeMismatch: return QStringLiteral("Type mismatch");
    case ErrOutOfStringSpace: return QStringLiteral("Out of string space");
    case ErrBadFileNumber: return QStringLiteral("Bad file name or number");
    case ErrFileNotFound: return QStringLiteral("File not found");
    case ErrBadFileMode: return QStringLiteral("Bad file mode");
    case ErrFileAlreadyOpen: return QStringLiteral("File already open");
    case ErrDiskFull: return QStringLiteral("Disk full");
    case ErrPastEndOfFile: return QStringLiteral("Input past end of file");
    case ErrTooManyFiles: return QStringLiteral("Too many files");
    case ErrDeviceUnavailable: return QStringLiteral("Device unavailable");
    case ErrPermissionDenied: return QStringLiteral("Permission denied");
    case ErrPathFileAccess: return QStringLiteral("Path/File access error");
    case ErrPathNotFound: return QStringLiteral("Path not found");
    case ErrInvalidProperty: return QStringLiteral("Invalid property value");
    case ErrInvalidPicture: return QStringLiteral("Invalid picture");
    // A number outside the enumeration, such as 1000, gets this generic text.
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

void Raise(int32_t number, const QString& description)
{
    // A caller's own description wins; Raise(ErrOverflow) with none throws Error(6, "Overflow").
    throw Error(number, description.isEmpty() ? ErrorDescription(number) : description);
}

void ErrObject::Clear()
{
    Number = 0;
    Description.clear();
}

ErrObject& Err()
{
    // The function-local static is created on the first call and shared by every caller, so all
    // ResumeNext traps write to this one object.
    static ErrObject err;
    return err;
}

} // namespace vb
