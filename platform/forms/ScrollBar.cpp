#include "ScrollBar.h"

#include "vb/Error.h"

#include <QPaintEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>
#include <limits>
#include <utility>

namespace forms {

namespace {

// The properties are 16-bit Integers.
void RequireInteger(int value, int lowest)
{
    if (value < lowest || value > std::numeric_limits<int16_t>::max())
        vb::Raise(vb::ErrInvalidProperty);
}

} // namespace

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* container)
    : QScrollBar(orientation, container)
    , FocusControl(this)
{
    // The classic bar takes the focus; Qt's takes none.
    setFocusPolicy(Qt::StrongFocus);
    // Arrows, track and thumb cover the bar: nothing beneath repaints with it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Qt inverts a scroll bar's keys for the wheel's sake, which sends a
    // horizontal bar left on the right arrow; the classic bar follows the arrow.
    if (orientation == Qt::Horizontal)
        setInvertedControls(false);
    setTracking(true);
    setPageStep(1);
    apply(mMin, mMax, 0);
    connect(this, &QAbstractSlider::valueChanged, this, &ScrollBar::userMoved);
    connect(this, &QAbstractSlider::sliderReleased, this, &ScrollBar::thumbReleased);
}

void ScrollBar::SetMin(int min)
{
    RequireInteger(min, std::numeric_limits<int16_t>::min());
    apply(min, mMax, std::clamp(Value(), std::min(min, mMax), std::max(min, mMax)));
}

void ScrollBar::SetMax(int max)
{
    RequireInteger(max, std::numeric_limits<int16_t>::min());
    apply(mMin, max, std::clamp(Value(), std::min(mMin, max), std::max(mMin, max)));
}

int ScrollBar::Value() const { return mMax < mMin ? -value() : value(); }

void ScrollBar::SetValue(int value)
{
    if (value < std::min(mMin, mMax) || value > std::max(mMin, mMax))
        vb::Raise(vb::ErrInvalidProperty);
    apply(mMin, mMax, value);
}

void ScrollBar::SetSmallChange(int change)
{
    RequireInteger(change, 1);
    setSingleStep(change);
}

void ScrollBar::SetLargeChange(int change)
{
    RequireInteger(change, 1);
    setPageStep(change);
}

void ScrollBar::apply(int min, int max, int value)
{
    const int before = Value();
    {
        // Qt's signals for these steps are not the user's doing.
        const QSignalBlocker quiet(this);
        mMin = min;
        mMax = max;
        const bool backwards = max < min;
        setRange(backwards ? -min : min, backwards ? -max : max);
        setValue(backwards ? -value : value);
    }
    if (Value() != before)
        raiseChange();
}

// A new value moves the thumb within the track: only where it was and where
// it is now change, for the track's pattern lies on the bar, not on the
// thumb. The arrows stay as they are unless the value reaches or leaves an
// end, where a style may draw them apart.
void ScrollBar::sliderChange(SliderChange change)
{
    const int drawn = std::exchange(mDrawnValue, value());
    const auto atEnd = [this](int value) { return value == minimum() || value == maximum(); };
    if (change == SliderValueChange && !atEnd(drawn) && !atEnd(value())) {
        const QStyleOptionSlider option = styleOption();
        update(QRegion(thumbRect(option, drawn)) + thumbRect(option, value()));
    } else {
        QScrollBar::sliderChange(change);
    }
}

// The track alone is drawn, not the arrows clipped away, when nothing of the
// bar can be drawn pressed or hovered.
void ScrollBar::paintEvent(QPaintEvent* event)
{
    QStyleOptionSlider option = styleOption();
    if (mPressed || testAttribute(Qt::WA_Hover) || !grooveRect(option).contains(event->rect())) {
        QScrollBar::paintEvent(event);
        return;
    }
    option.subControls = QStyle::SC_ScrollBarSubPage | QStyle::SC_ScrollBarAddPage | QStyle::SC_ScrollBarSlider;
    option.activeSubControls = QStyle::SC_None;
    QPainter painter(this);
    style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
}

void ScrollBar::mousePressEvent(QMouseEvent* event)
{
    mPressed = true;
    QScrollBar::mousePressEvent(event);
}

void ScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    QScrollBar::mouseReleaseEvent(event);
    mPressed = false;
}

QStyleOptionSlider ScrollBar::styleOption() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return option;
}

QRect ScrollBar::grooveRect(const QStyleOptionSlider& option) const
{
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, this);
}

QRect ScrollBar::thumbRect(QStyleOptionSlider option, int value) const
{
    option.sliderValue = option.sliderPosition = value;
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

void ScrollBar::userMoved()
{
    if (isSliderDown()) {
        if (Scroll)
            Scroll();
    } else {
        raiseChange();
    }
}

void ScrollBar::thumbReleased()
{
    if (Value() != mReportedValue)
        raiseChange();
}

void ScrollBar::raiseChange()
{
    mReportedValue = Value();
    if (Change)
        Change();
}

void ScrollBar::focusInEvent(QFocusEvent* event)
{
    QScrollBar::focusInEvent(event);
    focusArrived();
}

void ScrollBar::focusOutEvent(QFocusEvent* event)
{
    QScrollBar::focusOutEvent(event);
    focusLeft(*event);
}

} // namespace forms
