#pragma once
// What the control tests share: the program's start-up, an event log, and
// forms shown as the active window.

#include "forms/Application.h"
#include "forms/Form.h"

#include <QStringList>
#include <QtTest>

#include <functional>

// The program calls this before its QApplication exists; so do the tests.
[[maybe_unused]] static const bool InitialisedFirst = (forms::InitApplication(), true);

// The events raised, in order.
struct EventLog {
    QStringList entries;

    std::function<void()> note(const QString& event)
    {
        return [this, event] { entries << event; };
    }
};

// Shows the form and waits until it is the active window, which focus and
// pop-ups need.
inline bool ShowActive(forms::Form& form)
{
    form.Show();
    return QTest::qWaitForWindowActive(&form);
}
