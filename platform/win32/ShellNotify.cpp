#include "ShellNotify.h"

#include "WindowProc.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <map>
#include <memory>
#include <utility>

namespace win32 {

namespace {

constexpr int DesktopBalloonTimeout = 10000;
// A tray host takes the icon in a moment after it is added, and may still
// move it while it makes room; the balloon waits that long at most.
constexpr int PlaceTimeout = 3000;
constexpr int PlaceSteady = 150;

// Runs the event loop for a while without the user's input.
void RunEventsFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

template <size_t N>
QString FieldText(const char (&field)[N])
{
    size_t length = 0;
    while (length < N && field[length] != '\0')
        ++length;
    return QString::fromLatin1(field, qsizetype(length));
}

// Where the icon lives; its mouse events become callback messages.
class TrayIcon : public QObject {
public:
    explicit TrayIcon(const NOTIFYICONDATA& data)
        : mWindow(data.hWnd)
        , mId(data.uID)
    {
        apply(data);
        const QWidgetList before = QApplication::topLevelWidgets();
        mIcon.show();
        // Under an XEmbed tray the icon is a widget of our own: its presses
        // and releases can be told apart. Elsewhere the desktop reports only
        // what they mean.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!before.contains(widget) && widget->objectName() == QLatin1String("QSystemTrayIconSys")) {
                mWidget = widget;
                widget->installEventFilter(this);
            }
        }
        QObject::connect(&mIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (!mWidget)
                activated(reason);
        });
    }

    void apply(const NOTIFYICONDATA& data)
    {
        if (data.uFlags & NIF_MESSAGE)
            mCallback = data.uCallbackMessage;
        if ((data.uFlags & NIF_ICON) && data.hIcon)
            mIcon.setIcon(*data.hIcon);
        if (data.uFlags & NIF_TIP)
            mIcon.setToolTip(FieldText(data.szTip));
        if (data.uFlags & NIF_INFO) {
            WaitForPlace();
            mIcon.showMessage(FieldText(data.szInfoTitle), FieldText(data.szInfo), QSystemTrayIcon::NoIcon,
                              data.uTimeout ? int(data.uTimeout) : DesktopBalloonTimeout);
            PaintBalloon();
        }
    }

    // Off the tray at once (its balloon with it); the object goes from the event loop.
    void retire()
    {
        mIcon.hide();
        deleteLater();
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
        if (!mouse)
            return false;
        const Qt::MouseButton button = mouse->button();
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            notify(button == Qt::LeftButton        ? WM_LBUTTONDOWN
                       : button == Qt::RightButton ? WM_RBUTTONDOWN
                                                   : WM_MBUTTONDOWN);
            break;
        case QEvent::MouseButtonRelease:
            notify(button == Qt::LeftButton ? WM_LBUTTONUP : button == Qt::RightButton ? WM_RBUTTONUP : WM_MBUTTONUP);
            break;
        case QEvent::MouseButtonDblClick:
            if (button == Qt::LeftButton)
                notify(WM_LBUTTONDBLCLK);
            break;
        default: break;
        }
        return false;
    }

private:
    void activated(QSystemTrayIcon::ActivationReason reason)
    {
        switch (reason) {
        case QSystemTrayIcon::Context: notify(WM_RBUTTONUP); break;
        case QSystemTrayIcon::Trigger: notify(WM_LBUTTONUP); break;
        case QSystemTrayIcon::DoubleClick: notify(WM_LBUTTONDBLCLK); break;
        case QSystemTrayIcon::MiddleClick: notify(WM_MBUTTONUP); break;
        default: break;
        }
    }

    // Posted: the window's procedure may delete this icon.
    void notify(UINT mouseMessage)
    {
        if (mCallback)
            PostMessageA(mWindow, mCallback, mId, LPARAM(mouseMessage));
    }

    // Qt points the balloon at the icon's place when it is asked for, and an
    // icon that the tray host has not embedded yet lies at the screen's
    // corner. Under an XEmbed tray the icon is mapped once it is embedded;
    // its place counts when it has stayed the same for a moment. Elsewhere
    // the desktop places icon and balloon itself.
    void WaitForPlace()
    {
        QElapsedTimer waited;
        waited.start();
        QElapsedTimer steady;
        QRect place;
        while (mWidget && waited.elapsed() < PlaceTimeout) {
            const QWindow* window = mWidget->windowHandle();
            if (window && window->isExposed()) {
                const QRect now = mIcon.geometry();
                if (now != place || !steady.isValid()) {
                    place = now;
                    steady.start();
                } else if (steady.elapsed() >= PlaceSteady) {
                    return;
                }
            }
            RunEventsFor(10);
        }
    }

    // The balloon is shown by the next paint; a caller that stops the
    // program next would leave it blank.
    static void PaintBalloon()
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 1000) {
            RunEventsFor(10);
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->inherits("QBalloonTip") && widget->isVisible() && widget->windowHandle()
                    && widget->windowHandle()->isExposed()) {
                    widget->repaint();
                    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                    return;
                }
            }
        }
    }

    HWND mWindow;
    UINT mId;
    UINT mCallback = 0;
    QSystemTrayIcon mIcon;
    QPointer<QWidget> mWidget;
};

std::map<std::pair<HWND, UINT>, std::unique_ptr<TrayIcon, void (*)(TrayIcon*)>>& Icons()
{
    static std::map<std::pair<HWND, UINT>, std::unique_ptr<TrayIcon, void (*)(TrayIcon*)>> icons;
    return icons;
}

void Retire(TrayIcon* icon) { icon->retire(); }

// The icons go with the application object, before its event loop and its
// widgets do, never in the exit handlers.
void RetireAll()
{
    for (auto& [key, icon] : Icons())
        delete icon.release();
    Icons().clear();
}

void RetireAllWithTheApplication()
{
    qRemovePostRoutine(RetireAll);
    qAddPostRoutine(RetireAll);
}

} // namespace

BOOL Shell_NotifyIconA(DWORD message, NOTIFYICONDATA* data)
{
    if (!data || data->cbSize != sizeof(NOTIFYICONDATA))
        return 0;
    auto& icons = Icons();
    const auto key = std::make_pair(data->hWnd, data->uID);
    const auto found = icons.find(key);
    switch (message) {
    case NIM_ADD:
        if (found != icons.end())
            return 0;
        RetireAllWithTheApplication();
        icons.emplace(key, std::unique_ptr<TrayIcon, void (*)(TrayIcon*)>(new TrayIcon(*data), &Retire));
        return 1;
    case NIM_MODIFY:
        if (found == icons.end())
            return 0;
        found->second->apply(*data);
        return 1;
    case NIM_DELETE:
        if (found == icons.end())
            return 0;
        icons.erase(found);
        return 1;
    default: return 0;
    }
}

bool NotificationAreaAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }

} // namespace win32
