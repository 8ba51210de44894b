/*
 * Sounds Qt's bell and counts each call for BeepCount.
 */
#include "Beep.h"

#include <QApplication>

namespace forms {

namespace {

int Beeps = 0;

} // namespace

void Beep()
{
    ++Beeps;
    QApplication::beep();
}

int BeepCount() { return Beeps; }

} // namespace forms
