/*
 * Fills the combo box with the root paths of mounted volumes, and mDrive keeps the chosen root
 * across each rebuild. The list is read again on construction, before each popup and in SetDrive.
 * Both a user's pick and SetDrive go through choose, which raises Change only when the root
 * differs from mDrive.
 */
#include "DriveListBox.h"

#include "vb/Error.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace forms {

namespace {

// Qt leaves out the pseudo file systems; file bind mounts and unready
// volumes are no drives either.
QStringList MountedDrives()
{
    QStringList drives;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && QFileInfo(volume.rootPath()).isDir())
            drives << volume.rootPath();
    }
    drives.removeDuplicates();
    std::sort(drives.begin(), drives.end(), [](const QString& a, const QString& b) {
        const QString root = QDir::rootPath();
        // The process's root sorts first, the rest in plain string order: "/home", "/", "/boot"
        // become "/", "/boot", "/home".
        return a == root ? b != root : b != root && a < b;
    });
    return drives;
}

} // namespace

DriveListBox::DriveListBox(QWidget* container)
    : QComboBox(container)
    , FocusControl(this)
{
    mDrive = QStorageInfo(QDir::currentPath()).rootPath();
    refresh();
    connect(this, &QComboBox::activated, this, &DriveListBox::choose);
}

void DriveListBox::SetDrive(const QString& drive)
{
    // Read again first, so that a drive mounted since the last refresh can be found.
    refresh();
    const int index = findText(drive, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0 || !QFileInfo(drive).isReadable())
        vb::Raise(vb::ErrDeviceUnavailable);
    choose(index);
}

void DriveListBox::showPopup()
{
    refresh();
    QComboBox::showPopup();
}

void DriveListBox::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    focusArrived();
}

void DriveListBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    focusLeft(*event);
}

void DriveListBox::refresh()
{
    clear();
    addItems(MountedDrives());
    // A drive no longer mounted is not found (-1), so the first entry is shown and becomes mDrive,
    // without raising Change.
    setCurrentIndex(std::max(0, findText(mDrive, Qt::MatchFixedString | Qt::MatchCaseSensitive)));
    mDrive = currentText();
}

void DriveListBox::choose(int index)
{
    setCurrentIndex(index);
    // Choosing the drive already shown raises no Change.
    if (currentText() == mDrive)
        return;
    mDrive = currentText();
    if (Change)
        Change();
}

} // namespace forms
