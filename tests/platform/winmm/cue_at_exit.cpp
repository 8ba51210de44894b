// cue_at_exit CUE wait|now: starts the cue and ends the program while it
// sounds ("wait": once it was heard to start; exit status 2 if it never did)
// or at once, while it is still being started ("now"), as the program's exit
// does with "erase".

#include "winmm/Sound.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QString>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 3;
    QApplication application(argc, argv);
    win32::sndPlaySoundA(QString::fromLocal8Bit(argv[1]), win32::SND_ASYNC);
    if (QByteArray(argv[2]) == "now")
        return 0;
    const QDeadlineTimer deadline(5000);
    while (!win32::SoundPlaying() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return win32::SoundPlaying() ? 0 : 2;
}
