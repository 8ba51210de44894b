#include "FileListBox.h"
#include "FolderNames.h"

#include "vb/Error.h"

#include <QDir>
#include <QFile>
#include <QSignalBlocker>

#include <algorithm>
#include <fnmatch.h>
#include <sys/stat.h>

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
    const QList<QByteArray> wildcards = Wildcards(mPattern);
    const QList<QByteArray> files = FolderNames(mNativePath, S_IFREG,
                                                [&](const char* name) { return MatchesAny(wildcards, name); });
    // Undecodable bytes are shown replaced.
    for (const QByteArray& file : files) {
        auto* entry = new QListWidgetItem(QString::fromUtf8(file));
        entry->setData(NativeNameRole, file);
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
