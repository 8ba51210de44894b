#include "DirListBox.h"
#include "FolderNames.h"

#include "Picture.h"
#include "vb/Error.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMouseEvent>
#include <QStorageInfo>
#include <QStyle>

#include <sys/stat.h>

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

bool IsFolder(const QByteArray& path)
{
    struct stat folder;
    return !path.isEmpty() && ::stat(path.constData(), &folder) == 0 && S_ISDIR(folder.st_mode);
}

// The folder above `path` (absolute, clean); the root is its own.
QByteArray Parent(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

QByteArray Child(const QByteArray& folder, const QByteArray& name)
{
    return (folder.endsWith('/') ? folder : folder + '/') + name;
}

// The root of the drive that holds `path`, found from the nearest folder
// whose name Qt can carry.
QString DriveRoot(QByteArray path)
{
    while (path != "/" && QFile::encodeName(QFile::decodeName(path)) != path)
        path = Parent(path);
    return QStorageInfo(QFile::decodeName(path)).rootPath();
}

// The folder each drive was last left on, by the drive's root.
QHash<QString, QByteArray>& DriveFolders()
{
    static QHash<QString, QByteArray> folders;
    return folders;
}

// A drive's root stands for the folder the drive was left on, while that
// still is one.
QByteArray DriveFolder(const QString& path)
{
    const QString cleaned = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    if (QStorageInfo(cleaned).rootPath() != cleaned)
        return QFile::encodeName(cleaned);
    const QByteArray folder = DriveFolders().value(cleaned);
    return IsFolder(folder) ? folder : QFile::encodeName(cleaned);
}

// The folder's subfolders that are not hidden (a link to a folder counts).
QList<QByteArray> Subfolders(const QByteArray& folder)
{
    const PackedNames found = FolderNames(folder).folders;
    QList<QByteArray> names;
    names.reserve(found.size());
    for (qsizetype i = 0; i < found.size(); ++i)
        names.append(found[i].toByteArray());
    return names;
}

} // namespace

DirListBox::DirListBox(QWidget* container)
    : QListWidget(container)
    , FocusControl(this)
{
    // Laid out from the first entry's size: a folder of many subfolders shows at once.
    setUniformItemSizes(true);
    open(QFile::encodeName(QDir::currentPath()));
}

void DirListBox::SetPath(const QString& path)
{
    if (path.isEmpty() || !open(DriveFolder(path)))
        vb::Raise(vb::ErrPathNotFound);
}

QString DirListBox::List(int index) const
{
    const QListWidgetItem* entry = item(index + mOpenRows);
    return entry ? QString::fromUtf8(entry->data(PathRole).toByteArray()) : QString();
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
    if (event->button() != Qt::LeftButton || !entry || open(entry->data(PathRole).toByteArray()))
        return;
    fill();
    if (PathNotFound)
        PathNotFound();
}

bool DirListBox::open(const QByteArray& path)
{
    if (!IsFolder(path))
        return false;
    const bool changed = path != mNativePath;
    mNativePath = path;
    mPath = QString::fromUtf8(path);
    DriveFolders().insert(DriveRoot(mNativePath), mNativePath);
    fill();
    if (changed && Change)
        Change();
    return true;
}

void DirListBox::fill()
{
    QList<QByteArray> ancestors{mNativePath};
    while (ancestors.first() != "/")
        ancestors.prepend(Parent(ancestors.first()));
    clear();
    for (int level = 0; level < ancestors.size(); ++level) {
        const QByteArray& path = ancestors[level];
        const QByteArray name = level == 0 ? path : path.mid(path.lastIndexOf('/') + 1);
        auto* entry = new QListWidgetItem(QString(level * IndentPerLevel, QLatin1Char(' ')) + QString::fromUtf8(name),
                                          this);
        entry->setData(PathRole, path);
    }
    mOpenRows = count();
    const QString indent(mOpenRows * IndentPerLevel, QLatin1Char(' '));
    for (const QByteArray& name : Subfolders(mNativePath)) {
        auto* entry = new QListWidgetItem(indent + QString::fromUtf8(name), this);
        entry->setData(PathRole, Child(mNativePath, name));
    }
    mDecorated = false;
    if (isVisible())
        decorate();
    setCurrentRow(mOpenRows - 1);
}

} // namespace forms
