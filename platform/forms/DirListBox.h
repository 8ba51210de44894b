#pragma once
// A folder list: the open folder's ancestors from the root down, the folder
// itself, then its subfolders. A double-click on an entry opens it.

#include "Focus.h"

#include <QListWidget>

#include <functional>

namespace forms {

class DirListBox : public QListWidget, public FocusControl {
    Q_OBJECT

public:
    // Starts at the process's current folder.
    explicit DirListBox(QWidget* container);

    // An absolute path; a relative one is taken from the current folder.
    // Setting a folder that does not exist raises error 76. A drive's root
    // (see DriveListBox) opens the folder that drive was last left on by
    // any folder list, as each drive keeps a current folder.
    QString Path() const { return mPath; }
    void SetPath(const QString& path);
    // The open folder as the system names it: bytes that need not be UTF-8.
    // Folder names that are not are listed, shown with their undecodable
    // bytes replaced (U+FFFD), and opened by their own bytes.
    QByteArray NativePath() const { return mNativePath; }
    // As the classic list counts: the subfolders are 0 to ListCount() - 1,
    // the open folder -1, its parent -2 and so on up to the root. List gives
    // an entry's full path, empty outside the list.
    int ListCount() const { return count() - mOpenRows; }
    QString List(int index) const;
    // The entry the user has highlighted; -1 (the open folder) at first.
    int ListIndex() const { return currentRow() - mOpenRows; }

    // Path changed, by code or by the user opening an entry.
    std::function<void()> Change;
    // The user opened an entry that is no folder any more; the list has been
    // read again.
    std::function<void()> PathNotFound;

protected:
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // False, changing nothing, when `path` (absolute, clean) is no folder.
    bool open(const QByteArray& path);
    void fill();
    void decorate();

    QString mPath;
    QByteArray mNativePath;
    // The rows of the ancestors and the open folder.
    int mOpenRows = 0;
    bool mDecorated = false;
};

} // namespace forms
