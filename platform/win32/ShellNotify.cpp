#include "ShellNotify.h"

#include "WindowProc.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>
#include <QWindow>

#include <map>
#include <memory>
#include <utility>

namespace win32 {

namespace {

constexpr int DesktopBalloonTimeout = 10000;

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

    // The balloon is shown by the next paint; a caller that stops the
    // program next would leave it blank.
    static void PaintBalloon()
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 1000) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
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
