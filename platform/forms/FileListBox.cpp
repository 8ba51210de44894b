#include "FileListBox.h"

#include "vb/Error.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>

namespace forms {

namespace {

QStringList NameFilters(const QString& pattern)
{
    QStringList filters;
    for (const QString& part : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString wildcard = part.trimmed();
        // The classic "*.*" also matches names without a dot.
        filters << (wildcard == QLatin1String("*.*") ? QStringLiteral("*") : wildcard);
    }
    return filters;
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
    // QDir matches name filters without regard to case unless told otherwise.
    addItems(QDir(mPath).entryList(NameFilters(mPattern), QDir::Files, QDir::Name | QDir::IgnoreCase));
    // Set rather than left: the view would choose the first file on focus.
    setCurrentRow(-1);
}

void FileListBox::raiseClick()
{
    if (Click)
        Click();
}

} // namespace forms
