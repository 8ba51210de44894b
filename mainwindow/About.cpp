// The About view: the credits scroller's timer.

#include "mainwindow/frmChart.h"

void frmChart::ConnectAbout()
{
    ReDrawTimer->Timer = [this] { ReDrawTimer_Timer(); };
}

void frmChart::ReDrawTimer_Timer()
{
    // The view is closed (also at start): the scroller stops until the view opens.
    if (!picOut->Visible()) {
        ReDrawTimer->SetEnabled(false);
        return;
    }
}
