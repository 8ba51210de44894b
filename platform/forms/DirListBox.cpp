#include "DirListBox.h"

#include "Picture.h"
#include "vb/Error.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMouseEvent>
#include <QStorageInfo>
#include <QStyle>

namespace forms {

namespace {

constexpr int PathRole = Qt::UserRole;
constexpr int IndentPerLevel = 2;

// The style's folder icon at list size. The style reads its picture with
// Qt's format detection, which loads every image plugin; named, the same
// picture loads alone.
QIcon FolderIcon(const QStyle& style, QStyle::StandardPixmap which, const char* picture)
{
    const QImage image = ReadPicture(QStringLiteral(":/qt-project.org/styles/commonstyle/images/")
                                     + QLatin1String(picture) + QStringLiteral("-16.png"));
    return image.isNull() ? style.standardIcon(which) : QIcon(QPixmap::fromImage(image));
}

// The folder each drive was last left on, by the drive's root.
QHash<QString, QString>& DriveFolders()
{
    static QHash<QString, QString> folders;
    return folders;
}

// A drive's root stands for the folder the drive was left on, while that
// still is one.
QString DriveFolder(const QString& path)
{
    const QString cleaned = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    if (QStorageInfo(cleaned).rootPath() != cleaned)
        return path;
    const QString folder = DriveFolders().value(cleaned);
    return QFileInfo(folder).isDir() ? folder : path;
}

} // namespace

DirListBox::DirListBox(QWidget* container)
    : QListWidget(container)
    , FocusControl(this)
{
    open(QDir::currentPath());
}

void DirListBox::SetPath(const QString& path)
{
    if (path.isEmpty() || !open(DriveFolder(path)))
        vb::Raise(vb::ErrPathNotFound);
}

QString DirListBox::List(int index) const
{
    const QListWidgetItem* entry = item(index + mOpenRows);
    return entry ? entry->data(PathRole).toString() : QString();
}

void DirListBox::showEvent(QShowEvent* event)
{
    QListWidget::showEvent(event);
    decorate();
}

// The folder icons take a while to load, so a list gets them once it shows.
void DirListBox::decorate()
{
    if (mDecorated)
        return;
    mDecorated = true;
    const QIcon opened = FolderIcon(*style(), QStyle::SP_DirOpenIcon, "diropen");
    const QIcon closed = FolderIcon(*style(), QStyle::SP_DirClosedIcon, "dirclosed");
    for (int row = 0; row < count(); ++row)
        item(row)->setIcon(row < mOpenRows ? opened : closed);
}

void DirListBox::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    focusArrived();
}

void DirListBox::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    focusLeft(*event);
}

void DirListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Opened here rather than from a signal: opening refills the list the
    // view is still handling the click on.
    const QListWidgetItem* entry = itemAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !entry || open(entry->data(PathRole).toString()))
        return;
    fill();
    if (PathNotFound)
        PathNotFound();
}

bool DirListBox::open(const QString& path)
{
    const QFileInfo folder(QDir::current(), path);
    if (path.isEmpty() || !folder.isDir())
        return false;
    const QString opened = QDir::cleanPath(folder.absoluteFilePath());
    const bool changed = opened != mPath;
    mPath = opened;
    DriveFolders().insert(QStorageInfo(mPath).rootPath(), mPath);
    fill();
    if (changed && Change)
        Change();
    return true;
}

void DirListBox::fill()
{
    QStringList ancestors;
    for (QDir up(mPath);;) {
        ancestors.prepend(up.absolutePath());
        if (!up.cdUp())
            break;
    }
    clear();
    for (int level = 0; level < ancestors.size(); ++level) {
        const QString& path = ancestors[level];
        const QString name = level == 0 ? path : QFileInfo(path).fileName();
        auto* entry = new QListWidgetItem(QString(level * IndentPerLevel, QLatin1Char(' ')) + name, this);
        entry->setData(PathRole, path);
    }
    mOpenRows = count();
    const QDir folder(mPath);
    const QString indent(mOpenRows * IndentPerLevel, QLatin1Char(' '));
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* entry = new QListWidgetItem(indent + name, this);
        entry->setData(PathRole, folder.filePath(name));
    }
    mDecorated = false;
    if (isVisible())
        decorate();
    setCurrentRow(mOpenRows - 1);
}

} // namespace forms
