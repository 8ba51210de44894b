#pragma once
// Controls that take the focus: their form's tab order, GotFocus and
// LostFocus, and the Validate of the control the focus leaves.
//
// A control is its form's focused control from the focus arriving until it
// moves to another control of the form; other windows and pop-ups taking the
// focus for a while do not change that. Before the focus moves to a control
// that causes validation, the control it leaves is asked to validate; a
// refusal keeps the focus there, and the refused control sees neither the
// focus nor the click that was to give it.

#include "Control.h"

#include <functional>
#include <vector>

class QFocusEvent;

namespace forms {

class FocusControl : public Control {
public:
    // The place in the form's tab order, from 0. A new control comes last;
    // setting an index moves the control there and renumbers the others.
    int TabIndex() const { return mTabIndex; }
    void SetTabIndex(int index);
    // False: Tab passes the control by; a click still gives it the focus.
    bool TabStop() const;
    void SetTabStop(bool tabStop);
    // Whether the control the focus leaves for this one validates.
    bool CausesValidation() const { return mCausesValidation; }
    void SetCausesValidation(bool causes) { mCausesValidation = causes; }
    void SetFocus();

    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

protected:
    explicit FocusControl(QWidget* self);
    // For the widget's focusInEvent and focusOutEvent.
    void focusArrived();
    void focusLeft(const QFocusEvent& event);
    // Asked before the focus leaves for a control that causes validation.
    virtual void validate(bool& /*cancel*/) { }
    // Runs as the control becomes its form's focused control, after GotFocus.
    virtual void focusTaken() { }

private:
    friend void FocusFirstControl(QWidget& form);
    // The focus controls of `window` in tab order, leaving out `except`.
    static std::vector<FocusControl*> controlsIn(const QWidget* window, const QWidget* except);
    void keepFocus(QWidget* refused, Qt::FocusReason reason);

    int mTabIndex;
    bool mCausesValidation = true;
    bool mHasFocus = false;
};

// Gives a form that has no focused control yet the one with the lowest
// TabIndex that Tab can reach; it takes the focus once the form is the
// active window. (Qt's tab chain is a ring, which may start elsewhere.)
void FocusFirstControl(QWidget& form);

} // namespace forms
