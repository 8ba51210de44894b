#pragma once
// A file list: the files of a folder that match a pattern, sorted by name.

#include "Focus.h"

#include <QListWidget>

#include <functional>

namespace forms {

class FileListBox : public QListWidget, public FocusControl {
    Q_OBJECT

public:
    // Starts at the process's current folder, listing the files that match
    // `pattern` (see Pattern).
    explicit FileListBox(QWidget* container, const QString& pattern = QStringLiteral("*.*"));

    // Setting a folder that does not exist raises error 76.
    QString Path() const { return mPath; }
    void SetPath(const QString& path);
    // The folder as the system names it, bytes that need not be UTF-8 (what
    // DirListBox::NativePath gives); Path() shows it with any bytes that are
    // not replaced. An absolute path.
    QByteArray NativePath() const { return mNativePath; }
    void SetNativePath(const QByteArray& path);
    // Wildcards separated by semicolons ("*.jpg;*.bmp"), matched without
    // regard to case; "*.*" lists every file.
    QString Pattern() const { return mPattern; }
    void SetPattern(const QString& pattern);
    // The chosen file's name, without its folder; empty for none.
    QString FileName() const;
    int ListCount() const { return count(); }
    // Empty for an index outside the list. A name that is not UTF-8 shows
    // with its undecodable bytes replaced (U+FFFD); NativeFilePath gives the
    // entry's file as the system names it, to open it by.
    QString List(int index) const;
    QByteArray NativeFilePath(int index) const;
    // -1 for none, as after each refill. Setting an index from 0 raises
    // Click, also when it is the index already chosen.
    int ListIndex() const { return currentRow(); }
    void SetListIndex(int index);

    // Click: a file chosen here, or by the user with the mouse or the keys.
    std::function<void()> Click;
    std::function<void()> PathChange;
    std::function<void()> PatternChange;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void fill();
    void raiseClick();

    QString mPath;
    QByteArray mNativePath;
    QString mPattern;
};

} // namespace forms
