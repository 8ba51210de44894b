#pragma once
// Checks an Access database file before the driver reads it: the driver's own
// messages for a bad file are unhelpful, and some bad files crash it.

#include <QString>

namespace ado {

// What is wrong with the file, in words a user can act on; empty when it
// looks like a whole Access database.
QString DatabaseFileProblem(const QString& path);

} // namespace ado
