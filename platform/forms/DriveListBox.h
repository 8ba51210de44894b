#pragma once
// A drive list: a drop-down list of the mounted file systems, by root path.

#include "Focus.h"

#include <QComboBox>

#include <functional>

namespace forms {

class DriveListBox : public QComboBox, public FocusControl {
    Q_OBJECT

public:
    // Starts on the drive that holds the process's current folder.
    explicit DriveListBox(QWidget* container);

    // A root path: "/" comes first, the others by name. Setting one that is
    // not mounted or cannot be read raises error 68.
    QString Drive() const { return currentText(); }
    void SetDrive(const QString& drive);
    int ListCount() const { return count(); }
    // Empty for an index outside the list.
    QString List(int index) const { return itemText(index); }
    int ListIndex() const { return currentIndex(); }

    // The drive changed, by the user's choice or by SetDrive.
    std::function<void()> Change;

    void showPopup() override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Reads the mounts again, keeping the drive shown.
    void refresh();
    void choose(int index);

    QString mDrive;
};

} // namespace forms
