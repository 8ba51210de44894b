/*
 * Polls every 10 ms for a visible modal message box, records it with the cues asked for so far,
 * answers it with Yes or else OK, then runs the optional callback.
 */
#include "MessageBoxes.h"

#include "winmm/Sound.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>

QStringList CuesAskedFor()
{
    QStringList cues;
    for (const win32::SoundRequest& request : win32::SoundRequests())
        cues << QFileInfo(request.soundName).completeBaseName();
    return cues;
}

BoxCloser::BoxCloser(std::function<void()> afterEach)
    : mAfterEach(std::move(afterEach))
{
    QObject::connect(&mTimer, &QTimer::timeout, [this] { closeBox(); });
    mTimer.start(10);
}

void BoxCloser::closeBox()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A tick that finds no modal message box, or one not yet shown, waits for the next.
    if (!box || !box->isVisible())
        return;
    seen.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(), CuesAskedFor()});
    QAbstractButton* yes = box->button(QMessageBox::Yes);
    (yes ? yes : box->button(QMessageBox::Ok))->click();
    if (mAfterEach)
        mAfterEach();
}
