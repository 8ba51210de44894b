/*
 * Emulates the common tool-tip window over Qt widgets. InitCommonControlsEx registers the class,
 * CreateWindowExA then makes a TipWindow, and SendMessageA hands it the tool-tip messages. The
 * TipWindow keeps the added tools and filters the mouse events of every widget in the application.
 * When the pointer rests on a tool's rectangle for the initial delay, it shows that tool's text
 * near it. It hides after the auto-pop delay, on a click, or when the pointer leaves all tools.
 */
#include "ToolTips.h"

#include "Colours.h"

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <cstring>
#include <vector>

namespace win32 {

namespace {

// Each InitCommonControlsEx call overwrites this, so a null or wrongly sized record after a good
// one unregisters the class again.
bool TipClassRegistered = false;

// System defaults: the tip shows after the double-click time's half, and
// stays up ten times as long.
constexpr int DefaultInitial = 500;
constexpr int DefaultAutoPop = 5000;
// The title icons' size, the small icons' of the system.
constexpr int TitleIconSize = 16;

// The title icon codes of TTM_SETTITLEA: 1 information, 2 warning, 3 error;
// any other shows none.
QPixmap TitleIcon(WPARAM code, const QStyle& style)
{
    static constexpr QStyle::StandardPixmap kinds[] = {QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxWarning,
                                                       QStyle::SP_MessageBoxCritical};
    // The check keeps kinds[code - 1] in bounds: code 2 reads kinds[1], the warning pixmap, while
    // 0 and 4 give a null pixmap.
    if (code < 1 || code > 3)
        return {};
    return style.standardIcon(kinds[code - 1]).pixmap(TitleIconSize, TitleIconSize);
}

// The window is held by QPointer, so a tool whose widget has been destroyed reads a null window
// and never matches in ToolAt.
struct Tool {
    UINT flags;
    QPointer<QWidget> window;
    QRect rect;
    QString text;
};

class TipWindow : public QWidget {
public:
    TipWindow(QWidget* owner, DWORD style)
        : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint)
        , mBalloon(style & TTS_BALLOON)
    {
        // Only balloons are translucent: paintEvent's rounded rectangle leaves the corners
        // unpainted, and they must show what lies beneath.
        setAttribute(Qt::WA_TranslucentBackground, mBalloon);
        setAttribute(Qt::WA_ShowWithoutActivating);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(10, 6, 10, 6);
        auto* titleRow = new QHBoxLayout;
        titleRow->setSpacing(6);
        mTitleIcon.hide();
        mTitle.setStyleSheet(QStringLiteral("font-weight: bold"));
        mTitle.hide();
        titleRow->addWidget(&mTitleIcon);
        titleRow->addWidget(&mTitle, 1);
        layout->addLayout(titleRow);
        layout->addWidget(&mText);
        mInitial.setSingleShot(true);
        mAutoPop.setSingleShot(true);
        mInitial.setInterval(DefaultInitial);
        mAutoPop.setInterval(DefaultAutoPop);
        QObject::connect(&mInitial, &QTimer::timeout, this, [this] { Pop(); });
        QObject::connect(&mAutoPop, &QTimer::timeout, this, [this] { hide(); });
        // Filtering at the application sees mouse events of every widget, not only the owner's.
        qApp->installEventFilter(this);
    }

    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message) {
        case TTM_ADDTOOLA: {
            const auto* info = reinterpret_cast<const TOOLINFO*>(lParam);
            const RECT& r = info->rect;
            // A RECT's right and bottom edges are exclusive, a QRect's inclusive: {0, 0, 100, 20}
            // becomes (0,0)-(99,19), still 100 by 20. A null text is stored as an empty one.
            mTools.push_back({info->uFlags, info->hwnd, QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1)),
                              QString::fromLatin1(info->lpszText ? info->lpszText : "")});
            return 1;
        }
        case TTM_SETTITLEA: {
            mTitle.setText(QString::fromLatin1(reinterpret_cast<const char*>(lParam)));
            mTitle.setVisible(!mTitle.text().isEmpty());
            // The icon belongs to the title: without one it shows neither.
            const QPixmap icon = mTitle.text().isEmpty() ? QPixmap() : TitleIcon(wParam, *style());
            mTitleIcon.setPixmap(icon);
            mTitleIcon.setVisible(!icon.isNull());
            return 1;
        }
        // The colours are read later: the background at each paint, the text colour only in Pop,
        // so a change shows with the next tip popped.
        case TTM_SETTIPBKCOLOR: mBack = QColor(ToQRgb(int32_t(wParam))); return 0;
        case TTM_SETTIPTEXTCOLOR: mFore = QColor(ToQRgb(int32_t(wParam))); return 0;
        // Any wParam other than TTDT_INITIAL, TTDT_AUTOPOP included, sets the auto-pop delay.
        case TTM_SETDELAYTIME: (wParam == TTDT_INITIAL ? mInitial : mAutoPop).setInterval(int(lParam)); return 0;
        default: return 0;
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter always returns false, so every event still reaches its widget.
        if (event->type() != QEvent::MouseMove && event->type() != QEvent::MouseButtonPress
            && event->type() != QEvent::Leave)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget == this)
            return false;
        // Only a move can hit a tool; a press or a leave counts as no hit.
        const Tool* hit = event->type() == QEvent::MouseMove ? ToolAt(QCursor::pos()) : nullptr;
        if (!hit) {
            // A Leave whose pointer is still over a tool, such as crossing from a child into its
            // parent, keeps the tip. A press or a move off every tool hides it and cancels the
            // pending one.
            if (event->type() != QEvent::Leave || !ToolAt(QCursor::pos())) {
                mInitial.stop();
                mShown = nullptr;
                hide();
            }
            return false;
        }
        // A running delay is not restarted. Moving from tool A onto B within it leaves A pending,
        // so Pop shows nothing, and the next move over B starts a fresh delay for B.
        if (hit != mShown && !mInitial.isActive()) {
            mPending = hit;
            mInitial.start();
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The outline always uses the palette's tool-tip text colour, not the one from
        // TTM_SETTIPTEXTCOLOR.
        const QColor back = mBack.isValid() ? mBack : palette().color(QPalette::ToolTipBase);
        painter.setPen(palette().color(QPalette::ToolTipText));
        painter.setBrush(back);
        // The half-pixel inset puts the one-pixel outline on the widget's edge pixels instead of
        // across them.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (mBalloon)
            painter.drawRoundedRect(box, 8, 8);
        else
            painter.drawRect(box);
    }

private:
    // Tool rectangles are in client coordinates: from the inner corner.
    static QRect OnScreen(const Tool& tool)
    {
        // Tool rectangles start at the contents rectangle's corner, so a margin is skipped.
        // Contents at (2,2) and a tool at (10,5) give widget point (12,7), which is then mapped to
        // the screen.
        return QRect(tool.window->mapToGlobal(tool.window->contentsRect().topLeft() + tool.rect.topLeft()),
                     tool.rect.size());
    }

    const Tool* ToolAt(QPoint global) const
    {
        // Tools are tried in the order they were added, so the first one wins where rectangles
        // overlap. Hidden windows are skipped.
        for (const Tool& tool : mTools) {
            if (tool.window && tool.window->isVisible() && OnScreen(tool).contains(global))
                return &tool;
        }
        return nullptr;
    }

    void Pop()
    {
        const Tool* tool = mPending;
        // The tip shows only if the pointer is still over the pending tool when the delay ends.
        if (!tool || ToolAt(QCursor::pos()) != tool)
            return;
        const QColor fore = mFore.isValid() ? mFore : palette().color(QPalette::ToolTipText);
        mText.setText(tool->text);
        const QString colour = QStringLiteral("color: ") + fore.name();
        mText.setStyleSheet(colour);
        // This replaces the bold-only sheet from the constructor; it keeps the bold and adds the
        // text colour.
        mTitle.setStyleSheet(colour + QStringLiteral("; font-weight: bold"));
        // The size must be final before placing, since centring uses width().
        adjustSize();
        const QRect onScreen = OnScreen(*tool);
        // For a tool spanning x 100..199 (centre 149), a 60-pixel-wide tip goes to x = 149 - 30 +
        // 1 = 120, its top on the row below the tool.
        if (tool->flags & TTF_CENTERTIP)
            move(onScreen.center().x() - width() / 2 + 1, onScreen.bottom() + 1);
        else
            move(QCursor::pos() + QPoint(0, 20));
        // With TTF_TRANSPARENT, clicks on the tip pass to what lies beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents, tool->flags & TTF_TRANSPARENT);
        show();
        raise();
        // mShown stays set after the auto-pop hides the tip. Moves over the same tool then start
        // no new delay until the pointer has left all tools.
        mShown = tool;
        mAutoPop.start();
    }

    bool mBalloon;
    QLabel mTitleIcon;
    QLabel mTitle;
    QLabel mText;
    QColor mBack;
    QColor mFore;
    QTimer mInitial;
    QTimer mAutoPop;
    std::vector<Tool> mTools;
    // Both point into mTools. mPending is the tool the initial delay counts for, and mShown is the
    // tool last shown, cleared when the filter hides the tip.
    const Tool* mPending = nullptr;
    const Tool* mShown = nullptr;
};

} // namespace

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* classes)
{
    TipClassRegistered = classes && classes->dwSize == sizeof(INITCOMMONCONTROLSEX);
    return TipClassRegistered;
}

HWND CreateWindowExA(DWORD /*exStyle*/, const char* className, const char* /*windowName*/, DWORD style, int, int, int,
                     int, HWND parent, HMENU, HINSTANCE, void*)
{
    if (!TipClassRegistered || !className || std::strcmp(className, "tooltips_class32") != 0)
        return nullptr;
    // The parent becomes the Qt parent. Position, size and extended style are ignored, and the
    // window starts hidden.
    return new TipWindow(parent, style);
}

BOOL SetWindowPos(HWND window, HWND insertAfter, int, int, int, int, UINT /*flags*/)
{
    if (!window)
        return 0;
    // Only the z-order is acted on: coordinates and flags are ignored, and any non-null window
    // gets 1.
    if (insertAfter == HWND_TOPMOST)
        window->setWindowFlag(Qt::WindowStaysOnTopHint);
    return 1;
}

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Any window that is not a tip window takes no message and answers 0.
    auto* tip = dynamic_cast<TipWindow*>(window);
    return tip ? tip->Message(message, wParam, lParam) : 0;
}

HWND WindowFromPoint(POINT point)
{
    QWidget* widget = QApplication::widgetAt(point.x, point.y);
    // Labels and images draw on their container, as windowless controls do.
    while (widget && qobject_cast<QLabel*>(widget) && widget->parentWidget())
        widget = widget->parentWidget();
    return widget;
}

BOOL GetClientRect(HWND window, RECT* rect)
{
    if (!window || !rect)
        return 0;
    // The origin is always 0,0, and right/bottom are exclusive, so they equal the width and
    // height, matching the conversion in TTM_ADDTOOLA.
    const QRect inner = window->contentsRect();
    *rect = {0, 0, inner.width(), inner.height()};
    return 1;
}

} // namespace win32
