#include "FolderNames.h"

#include <QPair>
#include <QString>

#include <algorithm>
#include <dirent.h>

namespace forms {

QList<QByteArray> FolderNames(const QByteArray& folder, mode_t kind,
                              const std::function<bool(const char* name)>& wanted)
{
    QList<QPair<QString, QByteArray>> found;
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return {};
    const int fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        struct stat file;
        if (entry->d_name[0] == '.' || (wanted && !wanted(entry->d_name)))
            continue;
        if (::fstatat(fd, entry->d_name, &file, 0) == 0 && (file.st_mode & S_IFMT) == kind)
            found.append({QString::fromUtf8(entry->d_name).toLower(), QByteArray(entry->d_name)});
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end());
    QList<QByteArray> names;
    for (const auto& [key, name] : found)
        names.append(name);
    return names;
}

} // namespace forms
