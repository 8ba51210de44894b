#pragma once
// Horizontal and vertical scroll bars.
//
// Max may lie below Min: the bar then runs from Min at its left or top end
// down to Max, as the classic control does (Qt's own range cannot run
// backwards, so such a bar counts in negated values underneath).

#include "Focus.h"

#include <QScrollBar>
#include <QStyleOptionSlider>

#include <functional>

namespace forms {

class ScrollBar : public QScrollBar, public FocusControl {
    Q_OBJECT

public:
    // Min and Max from -32768 to 32767; moving either so that Value lies
    // outside them moves Value to the nearer end, raising Change.
    int Min() const { return mMin; }
    void SetMin(int min);
    int Max() const { return mMax; }
    void SetMax(int max);
    // Between Min and Max (error 380 outside them).
    int Value() const;
    void SetValue(int value);
    // What an arrow and a click beside the thumb move, from 1 to 32767.
    int SmallChange() const { return singleStep(); }
    void SetSmallChange(int change);
    int LargeChange() const { return pageStep(); }
    void SetLargeChange(int change);

    // Change: Value changed, set here or by the user, once for each change;
    // dragging the thumb raises Scroll as it goes and Change on its release.
    std::function<void()> Change;
    std::function<void()> Scroll;

protected:
    ScrollBar(Qt::Orientation orientation, QWidget* container);

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Sets range and value at once, raising Change when Value changes.
    void apply(int min, int max, int value);
    void userMoved();
    void thumbReleased();
    void raiseChange();
    QStyleOptionSlider styleOption() const;
    QRect grooveRect(const QStyleOptionSlider& option) const;
    // Where the thumb lies for a value of Qt's range.
    QRect thumbRect(QStyleOptionSlider option, int value) const;

    int mMin = 0;
    int mMax = 32767;
    // The value the last Change told of.
    int mReportedValue = 0;
    // The value the bar was last drawn for.
    int mDrawnValue = 0;
    // From a press on the bar to its release, when a part of it may be drawn pressed.
    bool mPressed = false;
};

class HScrollBar : public ScrollBar {
public:
    explicit HScrollBar(QWidget* container)
        : ScrollBar(Qt::Horizontal, container)
    {
    }
};

class VScrollBar : public ScrollBar {
public:
    explicit VScrollBar(QWidget* container)
        : ScrollBar(Qt::Vertical, container)
    {
    }
};

} // namespace forms
