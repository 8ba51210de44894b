#include "FileListBox.h"

#include "vb/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalBlocker>

#include <algorithm>
#include <fnmatch.h>

namespace forms {

namespace {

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
bool MatchesAny(const QList<QByteArray>& wildcards, const QString& name)
{
    const QByteArray file = QFile::encodeName(name);
    return std::any_of(wildcards.begin(), wildcards.end(), [&](const QByteArray& wildcard) {
        return fnmatch(wildcard.constData(), file.constData(), FNM_CASEFOLD) == 0;
    });
}

} // namespace

FileListBox::FileListBox(QWidget* container)
    : QListWidget(container)
    , FocusControl(this)
    , mPath(QDir::currentPath())
{
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            raiseClick();
    });
    fill();
}

void FileListBox::SetPath(const QString& path)
{
    const QFileInfo folder(QDir::current(), path);
    if (path.isEmpty() || !folder.isDir())
        vb::Raise(vb::ErrPathNotFound);
    const QString opened = QDir::cleanPath(folder.absoluteFilePath());
    if (opened == mPath)
        return;
    mPath = opened;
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
    QStringList files = QDir(mPath).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    files.removeIf([&](const QString& file) { return !MatchesAny(wildcards, file); });
    addItems(files);
    // Set rather than left: the view would choose the first file on focus.
    setCurrentRow(-1);
}

void FileListBox::raiseClick()
{
    if (Click)
        Click();
}

} // namespace forms
