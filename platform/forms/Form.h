#pragma once
// The base of the program's windows: a top-level window with a fixed border,
// a persistent drawing surface as its client area, and the load / show /
// unload life cycle. The surface keeps the size the program gives the form
// (Move), whatever the window is resized to from outside. The process ends
// when the last loaded form unloads.

#include "DrawingSurface.h"
#include "MousePointer.h"
#include "win32/ShellNotify.h"
#include "win32/Window.h"

#include <QIcon>
#include <QWidget>

#include <optional>

namespace forms {

// Why a form is being unloaded, as Form_QueryUnload is told.
enum UnloadModeConstants : int { vbFormControlMenu = 0, vbFormCode = 1 };

enum FormWindowStateConstants : int { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };
enum FormBorderStyleConstants : int { vbFormBorderNone = 0, vbFixedDialog = 3 };

class Form : public QWidget, public DrawingSurface {
    Q_OBJECT

public:
    Form();
    ~Form() override;

    // Position of the window's outer frame (the window manager's, where one
    // frames it) and size of its client area, in twips. The place is the
    // same when read and when written, shown or hidden; a window moved from
    // outside is read where it went.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void Move(double left, double top, std::optional<double> width = {}, std::optional<double> height = {});
    // Moves the window to the middle of the screen by its whole size, the
    // window manager's frame included (asked of it before the window is
    // first shown).
    void CentreOnScreen();

    // vbFixedDialog (the default) or vbFormBorderNone: no border and no
    // title; the program alone places such a window (the window manager
    // neither frames nor moves it) and no taskbar shows it. Set it before
    // the form is first shown.
    int BorderStyle() const { return mBorderStyle; }
    void SetBorderStyle(int style);

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }

    // Runs Form_Load unless the form is loaded already.
    void Load();
    // Loads the form if needed, shows it and makes it the active window. The
    // focus goes to the control it last had, at first the control with the
    // lowest TabIndex that takes the focus.
    void Show();
    // Hides the form; it stays loaded.
    void Hide();
    // Asks Form_QueryUnload (mode vbFormCode), then Form_Unload; unless
    // either cancels, hides the form, clears its drawing and unloads it.
    // The close box takes the same path with mode vbFormControlMenu.
    void Unload();
    bool Loaded() const { return mLoaded; }
    bool Visible() const { return isVisible(); }
    // Shown again, a window goes back to its place.
    void setVisible(bool visible) override;

    // vbNormal, vbMinimized or vbMaximized.
    int WindowState() const;
    void SetWindowState(int state);

    // The window's handle, and the icon it shows in the title bar and the tray.
    win32::HWND hWnd() { return this; }
    win32::HICON Icon() const { return &mIcon; }
    void SetIcon(const QIcon& icon);

    // Over the form's own surface; its controls without a pointer of their
    // own show it as well.
    int MousePointer() const { return mPointer.Pointer(); }
    void SetMousePointer(int pointer) { mPointer.SetPointer(pointer); }
    void SetMouseIcon(const QCursor& icon) { mPointer.SetIcon(icon); }

signals:
    // The form has unloaded; its next reference may start it afresh.
    void Unloaded();

protected:
    // A form that lives inside `parent` with the given window flags.
    Form(QWidget* parent, Qt::WindowFlags flags);
    // Runs before a load starts; a form that another must load first loads it here.
    virtual void BeforeLoad() { }
    // Unloads what the form holds, after its own Form_QueryUnload; false
    // when one of them cancels.
    virtual bool UnloadChildren(int /*unloadMode*/) { return true; }
    // False when the unload was cancelled.
    bool UnloadAs(int unloadMode);

    virtual void Form_Load() { }
    // Setting `cancel` to non-zero keeps the form loaded.
    virtual void Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { }
    virtual void Form_Unload(int& /*cancel*/) { }
    // The form has become the program's active window, after another of its
    // windows or none was. Coming back from another program does not count.
    virtual void Form_Activate() { }
    // The form's size or state (minimised, maximised) has changed.
    virtual void Form_Resize() { }
    // Mouse events on the form's own surface (not on its controls).
    virtual void Form_MouseDown(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) { }
    virtual void Form_MouseMove(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) { }
    virtual void Form_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) { }

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setClientSize(const QSize& pixels);
    QSize OuterSizeInPixels() const;
    // Pixels: a top-level window's frame, a child's position in its parent.
    QPoint PlaceInPixels() const;
    void PlaceInPixels(QPoint place);
    void PlaceFrame();
    // The frame's place as the screen shows it, while the window is shown.
    void KeepFramePlace();

    bool mLoaded = false;
    // A top-level window's frame: where it was put or last seen.
    QPoint mFramePlace;
    bool mPlaced = false;
    QIcon mIcon;
    int mBorderStyle = vbFixedDialog;
    MousePointerSetting mPointer{*this};
};

} // namespace forms
