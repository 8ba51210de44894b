#include "FileListBox.h"

#include "vb/Error.h"

#include <QDir>
#include <QFile>
#include <QSignalBlocker>

#include <algorithm>
#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <vector>

namespace forms {

namespace {

constexpr int NativeNameRole = Qt::UserRole;

QList<QByteArray> Wildcards(const QString& pattern)
{
    QList<QByteArray> wildcards;
    for (const QString& part : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString wildcard = part.trimmed();
        // The classic "*.*" also matches names without a dot.
        wildcards << QFile::encodeName(wildcard == QLatin1String("*.*") ? QStringLiteral("*") : wildcard);
    }
    return wildcards;
}

// Matched as the shell does, without regard to case; no pattern is compiled.
bool MatchesAny(const QList<QByteArray>& wildcards, const char* name)
{
    return std::any_of(wildcards.begin(), wildcards.end(), [&](const QByteArray& wildcard) {
        return fnmatch(wildcard.constData(), name, FNM_CASEFOLD) == 0;
    });
}

struct Entry {
    QString shown; // undecodable bytes replaced
    QString sortKey;
    QByteArray name;
};

// The folder's files that are not hidden (a link to a file counts), as the
// system names them: QDir would decode each name and find no file by it
// when the name is not UTF-8.
std::vector<Entry> ReadFiles(const QByteArray& folder, const QList<QByteArray>& wildcards)
{
    std::vector<Entry> files;
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return files;
    const int fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        struct stat file;
        if (entry->d_name[0] == '.' || !MatchesAny(wildcards, entry->d_name)
            || ::fstatat(fd, entry->d_name, &file, 0) != 0 || !S_ISREG(file.st_mode))
            continue;
        const QByteArray name(entry->d_name);
        const QString shown = QString::fromUtf8(name);
        files.push_back({shown, shown.toLower(), name});
    }
    ::closedir(dir);
    // By name without regard to case, as QDir::Name | QDir::IgnoreCase sorts.
    std::sort(files.begin(), files.end(), [](const Entry& a, const Entry& b) {
        return a.sortKey != b.sortKey ? a.sortKey < b.sortKey : a.name < b.name;
    });
    return files;
}

} // namespace

FileListBox::FileListBox(QWidget* container)
    : QListWidget(container)
    , FocusControl(this)
    , mPath(QDir::currentPath())
    , mNativePath(QFile::encodeName(mPath))
{
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            raiseClick();
    });
    fill();
}

void FileListBox::SetPath(const QString& path)
{
    if (path.isEmpty())
        vb::Raise(vb::ErrPathNotFound);
    SetNativePath(QFile::encodeName(QDir::cleanPath(QDir::current().absoluteFilePath(path))));
}

void FileListBox::SetNativePath(const QByteArray& path)
{
    struct stat folder;
    if (path.isEmpty() || ::stat(path.constData(), &folder) != 0 || !S_ISDIR(folder.st_mode))
        vb::Raise(vb::ErrPathNotFound);
    if (path == mNativePath)
        return;
    mNativePath = path;
    mPath = QString::fromUtf8(path);
    fill();
    if (PathChange)
        PathChange();
}

void FileListBox::SetPattern(const QString& pattern)
{
    if (pattern == mPattern)
        return;
    mPattern = pattern;
    fill();
    if (PatternChange)
        PatternChange();
}

QString FileListBox::FileName() const { return List(currentRow()); }

QString FileListBox::List(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? entry->text() : QString();
}

QByteArray FileListBox::NativeFilePath(int index) const
{
    const QListWidgetItem* entry = item(index);
    if (!entry)
        return {};
    const QByteArray separator = mNativePath.endsWith('/') ? QByteArray() : QByteArray("/");
    return mNativePath + separator + entry->data(NativeNameRole).toByteArray();
}

void FileListBox::SetListIndex(int index)
{
    if (index < -1 || index >= count())
        vb::Raise(vb::ErrInvalidProperty);
    {
        const QSignalBlocker quiet(this);
        setCurrentRow(index);
    }
    if (index >= 0)
        raiseClick();
}

void FileListBox::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    focusArrived();
}

void FileListBox::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    focusLeft(*event);
}

void FileListBox::fill()
{
    const QSignalBlocker quiet(this);
    clear();
    for (const Entry& file : ReadFiles(mNativePath, Wildcards(mPattern))) {
        auto* entry = new QListWidgetItem(file.shown);
        entry->setData(NativeNameRole, file.name);
        addItem(entry);
    }
    // Set rather than left: the view would choose the first file on focus.
    setCurrentRow(-1);
}

void FileListBox::raiseClick()
{
    if (Click)
        Click();
}

} // namespace forms
