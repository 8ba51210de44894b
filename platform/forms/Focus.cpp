#include "Focus.h"

#include "vb/Error.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QWidget>

#include <algorithm>

namespace forms {

namespace {

// Set while a control validates: the focus coming and going then (to a
// message box and back) is nobody's GotFocus or LostFocus.
bool Validating = false;

bool CausesValidationOf(const QWidget* gaining)
{
    for (const QWidget* widget = gaining; widget; widget = widget->parentWidget()) {
        if (const auto* control = dynamic_cast<const FocusControl*>(widget))
            return control->CausesValidation();
    }
    return true;
}

// Keeps the rest of a click whose focus change was refused from the control
// clicked, so that it neither presses nor releases. It goes with the click's
// release, or once the event loop runs again, as a release held over a
// message box never comes back to the control.
class RefusedClick : public QObject {
public:
    explicit RefusedClick(QWidget* target)
        : mTarget(target)
    {
        qApp->installEventFilter(this);
        deleteLater();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
            && type != QEvent::MouseButtonRelease)
            return false;
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !mTarget || (widget != mTarget && !mTarget->isAncestorOf(widget)))
            return false;
        if (type == QEvent::MouseButtonRelease)
            qApp->removeEventFilter(this);
        event->accept(); // not on to the container either
        return true;
    }

private:
    QPointer<QWidget> mTarget;
};

} // namespace

FocusControl::FocusControl(QWidget* self)
    : Control(self)
    , mTabIndex(static_cast<int>(controlsIn(self->window(), self).size()))
{
}

void FocusControl::SetTabIndex(int index)
{
    if (index < 0)
        vb::Raise(vb::ErrInvalidProperty);
    std::vector<FocusControl*> order = controlsIn(self().window(), &self());
    order.insert(order.begin() + std::min<std::size_t>(index, order.size()), this);
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i]->mTabIndex = static_cast<int>(i);
        if (i > 0)
            QWidget::setTabOrder(&order[i - 1]->self(), &order[i]->self());
    }
}

bool FocusControl::TabStop() const { return self().focusPolicy() & Qt::TabFocus; }

void FocusControl::SetTabStop(bool tabStop)
{
    const int policy = self().focusPolicy();
    self().setFocusPolicy(Qt::FocusPolicy(tabStop ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
}

void FocusControl::SetFocus() { self().setFocus(Qt::OtherFocusReason); }

void FocusControl::focusArrived()
{
    if (mHasFocus || Validating)
        return;
    mHasFocus = true;
    if (GotFocus)
        GotFocus();
    focusTaken();
}

void FocusControl::focusLeft(const QFocusEvent& event)
{
    const Qt::FocusReason reason = event.reason();
    if (!mHasFocus || Validating || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    // Qt has moved the focus already; the control gaining it has not been told yet.
    const QPointer<QWidget> gaining = QApplication::focusWidget();
    if (gaining && gaining->window() == self().window() && CausesValidationOf(gaining) && self().isVisible()
        && self().isEnabled()) {
        bool cancel = false;
        {
            const QScopedValueRollback validating(Validating, true);
            validate(cancel);
        }
        if (cancel) {
            keepFocus(gaining, reason);
            return;
        }
    }
    mHasFocus = false;
    if (LostFocus)
        LostFocus();
}

void FocusControl::keepFocus(QWidget* refused, Qt::FocusReason reason)
{
    if (reason == Qt::MouseFocusReason && refused)
        new RefusedClick(refused);
    // Taken back before Qt tells `refused` of the focus, so it never is.
    self().setFocus(Qt::OtherFocusReason);
    // Qt reports the focus on `refused` to screen readers after this; correct them.
    QMetaObject::invokeMethod(
        &self(),
        [widget = &self()] {
            QAccessibleEvent focus(widget, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        },
        Qt::QueuedConnection);
}

void FocusFirstControl(QWidget& form)
{
    if (form.focusWidget())
        return;
    for (FocusControl* control : FocusControl::controlsIn(&form, nullptr)) {
        QWidget& widget = control->self();
        if (control->TabStop() && widget.isEnabled() && widget.isVisibleTo(&form)) {
            widget.setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

std::vector<FocusControl*> FocusControl::controlsIn(const QWidget* window, const QWidget* except)
{
    std::vector<FocusControl*> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // `except` may be under construction, so it is not cast.
        if (widget == except)
            continue;
        if (auto* control = dynamic_cast<FocusControl*>(widget))
            controls.push_back(control);
    }
    std::stable_sort(controls.begin(), controls.end(),
                     [](const FocusControl* a, const FocusControl* b) { return a->mTabIndex < b->mTabIndex; });
    return controls;
}

} // namespace forms
