#include "Form.h"

#include "Events.h"
#include "Focus.h"
#include "Screen.h"
#include "Timer.h"
#include "vb/Error.h"
#include "win32/ScreenGrab.h"
#include "win32/WindowProc.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace forms {

namespace {

// A fixed border: title bar and close box, no minimise or maximise buttons.
constexpr Qt::WindowFlags FixedBorder = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// 4800 x 3600 twips, the size a new form starts with.
constexpr QSize DefaultClientSize(320, 240);

std::vector<Form*>& LoadedForms()
{
    static std::vector<Form*> forms;
    return forms;
}

// The program's active form, forgotten when it hides or unloads.
Form* gActiveForm = nullptr;

void Forget(Form* form)
{
    if (gActiveForm == form)
        gActiveForm = nullptr;
    auto& forms = LoadedForms();
    forms.erase(std::remove(forms.begin(), forms.end(), form), forms.end());
}

} // namespace

Form::Form()
    : Form(nullptr, FixedBorder)
{
}

Form::Form(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , DrawingSurface(this)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setClientSize(DefaultClientSize);
}

Form::~Form() { Forget(this); }

double Form::Left() const { return PlaceInPixels().x() * TwipsPerPixel; }

double Form::Top() const { return PlaceInPixels().y() * TwipsPerPixel; }

double Form::Width() const { return width() * TwipsPerPixel; }

double Form::Height() const { return height() * TwipsPerPixel; }

void Form::Move(double left, double top, std::optional<double> width, std::optional<double> height)
{
    const QSize size(width ? TwipsToPixels(*width) : this->width(), height ? TwipsToPixels(*height) : this->height());
    // Sized first: Qt places a resized window by its client area.
    if (size != this->size())
        setClientSize(size);
    PlaceInPixels(QPoint(TwipsToPixels(left), TwipsToPixels(top)));
}

QSize Form::OuterSizeInPixels() const
{
    if (!isWindow() || mBorderStyle == vbFormBorderNone)
        return size();
    return size().grownBy(win32::FrameExtents(winId()));
}

void Form::CentreOnScreen()
{
    const QSize outer = OuterSizeInPixels() * TwipsPerPixel;
    Move((Screen.Width() - outer.width()) / 2, (Screen.Height() - outer.height()) / 2);
}

QPoint Form::PlaceInPixels() const { return isWindow() ? mFramePlace : pos(); }

void Form::PlaceInPixels(QPoint place)
{
    if (!isWindow())
        return move(place);
    if (mPlaced && place == mFramePlace && isVisible())
        return;
    mFramePlace = place;
    mPlaced = true;
    if (!windowHandle())
        move(place); // a window not yet made is placed by its frame as well
    else if (isVisible())
        PlaceFrame();
    // A hidden window goes there when shown.
}

void Form::PlaceFrame()
{
    // The window manager puts the frame there (north-west gravity), whatever
    // it has made of the window before; without one the window goes there.
    windowHandle()->setFramePosition(mFramePlace);
}

void Form::KeepFramePlace()
{
    // A minimised window's frame is the window manager's (openbox animates it
    // towards the taskbar as it goes): the place kept is the one before.
    if (windowState() & Qt::WindowMinimized)
        return;
    win32::RECT frame{};
    if (win32::GetWindowRect(winId(), &frame)) {
        mFramePlace = QPoint(frame.Left, frame.Top);
        mPlaced = true;
    }
}

void Form::setVisible(bool visible)
{
    if (isWindow() && visible != isVisible() && windowHandle()) {
        if (!visible) {
            KeepFramePlace(); // before the window manager takes the frame away
        } else if (mPlaced) {
            // A window that gave up its X window gets it back here, so that
            // the frame is placed on it rather than Qt placing the client.
            if (!windowHandle()->handle())
                create();
            // Until the server tells where the client went, Qt takes it to
            // lie where the frame goes, and so leaves the frame's place alone.
            setGeometry(QRect(mFramePlace, size()));
            PlaceFrame();
        }
    }
    QWidget::setVisible(visible);
}

void Form::SetBorderStyle(int style)
{
    if (style != vbFormBorderNone && style != vbFixedDialog)
        vb::Raise(vb::ErrInvalidProperty);
    mBorderStyle = style;
    setWindowFlags(style == vbFixedDialog ? FixedBorder
                                          : Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
}

void Form::Load()
{
    if (mLoaded)
        return;
    BeforeLoad();
    if (mLoaded)
        return;
    mLoaded = true;
    LoadedForms().push_back(this);
    // Closing or hiding windows must not end the process; unloading the last form does.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    Form_Load();
}

void Form::Show()
{
    Load();
    show();
    FocusFirstControl(*this);
    activateWindow();
}

void Form::Hide() { hide(); }

void Form::Unload() { UnloadAs(vbFormCode); }

bool Form::UnloadAs(int unloadMode)
{
    if (!mLoaded)
        return true;
    int cancel = 0;
    Form_QueryUnload(cancel, unloadMode);
    if (cancel || !UnloadChildren(unloadMode))
        return false;
    Form_Unload(cancel);
    if (cancel)
        return false;
    mLoaded = false;
    hide();
    // An unloaded form's timers tick no more.
    for (TimerControl* timer : findChildren<TimerControl*>())
        timer->SetEnabled(false);
    Cls();
    // Unloading ends the window as far as its procedure chain goes.
    win32::DispatchWindowMessage(this, win32::WM_NCDESTROY, 0, 0);
    Forget(this);
    emit Unloaded();
    if (LoadedForms().empty()) {
        // Queued, so that a program whose last form unloads before the event
        // loop runs still ends once it does.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    }
    return true;
}

int Form::WindowState() const
{
    if (windowState() & Qt::WindowMinimized)
        return vbMinimized;
    return (windowState() & Qt::WindowMaximized) ? vbMaximized : vbNormal;
}

void Form::SetWindowState(int state)
{
    const Qt::WindowStates wanted = state == vbMinimized ? Qt::WindowMinimized
        : state == vbMaximized                           ? Qt::WindowMaximized
                                                         : Qt::WindowNoState;
    QWindow* window = windowHandle();
    if (isWindow() && !isVisible() && window && window->handle() && (windowState() & Qt::WindowMinimized)
        && !(wanted & Qt::WindowMinimized)) {
        // Qt maps a window that leaves the minimised state, hidden or not. A
        // hidden one gives up its X window instead, and is made anew when shown.
        window->destroy();
        window->setWindowStates(wanted);
        overrideWindowState(wanted);
        return;
    }
    setWindowState(wanted);
}

void Form::SetIcon(const QIcon& icon)
{
    mIcon = icon;
    setWindowIcon(icon);
}

void Form::setClientSize(const QSize& pixels)
{
    setFixedSize(pixels);
    ResizeSurface(pixels);
}

void Form::paintEvent(QPaintEvent* event)
{
    // The form is never larger than its kept image: a window resized from
    // outside past it leaves the form at its size (forms::Application).
    QPainter painter(this);
    for (const QRect& area : event->region())
        painter.drawImage(area, Image(), area);
}

void Form::resizeEvent(QResizeEvent* /*event*/)
{
    // Smaller from outside: the kept image keeps the design size; only the
    // handler hears of it.
    if (mLoaded)
        Form_Resize();
}

void Form::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Moved by its window manager or by the user, or framed anew.
    if (isWindow() && isVisible())
        KeepFramePlace();
}

void Form::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (!mLoaded)
        return;
    if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
    else if (event->type() == QEvent::ActivationChange && isActiveWindow() && gActiveForm != this) {
        gActiveForm = this;
        Form_Activate();
    }
}

void Form::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (gActiveForm == this)
        gActiveForm = nullptr;
}

void Form::closeEvent(QCloseEvent* event) { event->setAccepted(UnloadAs(vbFormControlMenu)); }

void Form::mousePressEvent(QMouseEvent* event)
{
    Form_MouseDown(MouseButtonBits(event->button()), ShiftBits(event->modifiers()), ToUnits(event->position().x()),
                   ToUnits(event->position().y()));
}

void Form::mouseMoveEvent(QMouseEvent* event)
{
    Form_MouseMove(MouseButtonBits(event->buttons()), ShiftBits(event->modifiers()), ToUnits(event->position().x()),
                   ToUnits(event->position().y()));
}

void Form::mouseReleaseEvent(QMouseEvent* event)
{
    Form_MouseUp(MouseButtonBits(event->button()), ShiftBits(event->modifiers()), ToUnits(event->position().x()),
                 ToUnits(event->position().y()));
}

} // namespace forms
