#pragma once
// Message boxes as the user saw them: a BoxCloser answers every modal box as
// it appears (Yes where the box asks, else OK) and remembers it with the
// sound cues asked for until then.

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QStringList cuesBefore;
};

// The names of the cues asked for so far, in order.
QStringList CuesAskedFor();

class BoxCloser {
public:
    // `afterEach` runs once a box is answered, while the program still waits
    // in it: it sees the state the box was shown over. Without a window
    // manager nobody hands the activation back, so a test may do it there.
    explicit BoxCloser(std::function<void()> afterEach = {});
    QList<SeenBox> seen;

private:
    void closeBox();
    std::function<void()> mAfterEach;
    QTimer mTimer;
};
