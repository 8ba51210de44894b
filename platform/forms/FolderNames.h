#pragma once
// A folder read as the system names its entries: QDir would decode each name
// and find no entry by it when the name is not UTF-8.

#include <QByteArray>
#include <QList>

#include <functional>
#include <sys/stat.h>

namespace forms {

// The names of the entries of `folder` that are not hidden, whose names
// `wanted` takes (every name without it) and that lead to a `kind` of file
// (S_IFDIR, S_IFREG; links followed), sorted by name without regard to case,
// as QDir::Name | QDir::IgnoreCase sorts.
QList<QByteArray> FolderNames(const QByteArray& folder, mode_t kind,
                              const std::function<bool(const char* name)>& wanted = {});

} // namespace forms
