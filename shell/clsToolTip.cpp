/*
 * Builds a balloon tool tip for one control. CreateBalloon keeps the text, title, icon, colours
 * and centring, and makes a tip window owned by the control's top-level window. When it gets a
 * window handle it adds the tool at once; otherwise SetHandle adds it on the control's first mouse
 * move, taking the window under the pointer. AddTool sends the tool, title, colours and delay
 * times to the tip window, so delays set after it has run are only stored.
 */
#include "shell/clsToolTip.h"

#include "vb/Numbers.h"
#include "vb/Strings.h"

#include <QCursor>
#include <QWidget>

using namespace win32;

clsToolTip::clsToolTip() = default;

void clsToolTip::CreateBalloon(QWidget* Object, HWND hwndObject, const QString& szText, int32_t Style, bool szCentered,
                               const QString& szTitle, int32_t mvarIcon, const QString& BackColor,
                               const QString& ForeColor)
{
    mCentered = szCentered;
    mText = szText;
    mTitle = szTitle;
    mBackColor = BackColor;
    mForeColor = ForeColor;
    mIcon = mvarIcon;
    mToolWnd = hwndObject;
    CreateTipWindow(Object->window(), Style);
    if (hwndObject)
        AddTool(Object);
}

void clsToolTip::SetHandle(QWidget* Object)
{
    // Only the first call adds a tool, and a handle given to CreateBalloon counts as that first
    // call.
    if (mToolWnd)
        return;
    const QPoint at = QCursor::pos();
    mToolWnd = WindowFromPoint({at.x(), at.y()});
    AddTool(Object);
}

void clsToolTip::CreateTipWindow(HWND owner, int32_t Style)
{
    // The common control classes are registered before a "tooltips_class32" window is made.
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), 255};
    InitCommonControlsEx(&classes);
    mTipWnd = CreateWindowExA(WS_EX_TOPMOST, "tooltips_class32", "",
                              DWORD(Style) | WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, owner, 0, ProgramInstance, nullptr);
    // Put in the topmost band again, without moving, sizing or activating it.
    if (mTipWnd)
        SetWindowPos(mTipWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
}

void clsToolTip::AddTool(QWidget* Object)
{
    // The array owns the bytes that lpszText points at and lives through the send; title below
    // works the same way.
    const QByteArray text = mText.toLatin1();
    TOOLINFO info{};
    info.cbSize = sizeof(TOOLINFO);
    // TTF_SUBCLASS lets the tip window watch the tool window's mouse messages itself, so nothing
    // has to pass them on.
    info.uFlags = TTF_SUBCLASS | TTF_TRANSPARENT | (mCentered ? TTF_CENTERTIP : 0);
    info.hwnd = mToolWnd;
    info.hinst = ProgramInstance;
    info.lpszText = text.constData();
    // A control without its own window has the form as its window, so the tool is only the
    // control's rectangle; otherwise the tool is the tool window's whole client area.
    if (Object->window() == mToolWnd) {
        // Windowless: the control's area on its form. Its twips divide by
        // the twips per pixel to the whole pixels it is placed at.
        const QRect area = Object->geometry();
        info.rect = {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
    } else {
        GetClientRect(mToolWnd, &info.rect);
    }
    SendMessageA(mTipWnd, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info));
    const QByteArray title = mTitle.toLatin1();
    if (!mTitle.isEmpty())
        SendMessageA(mTipWnd, TTM_SETTITLEA, WPARAM(mIcon), reinterpret_cast<LPARAM>(title.constData()));
    // Colours are text read with Val, so "255" is the colour value with red at full; an empty
    // string leaves the system's colour.
    if (!mBackColor.isEmpty())
        SendMessageA(mTipWnd, TTM_SETTIPBKCOLOR, WPARAM(vb::CLng(vb::Val(mBackColor))), 0);
    if (!mForeColor.isEmpty())
        SendMessageA(mTipWnd, TTM_SETTIPTEXTCOLOR, WPARAM(vb::CLng(vb::Val(mForeColor))), 0);
    // -1, the starting value, leaves the system's delay in place.
    if (mVisibleTime != -1)
        SendMessageA(mTipWnd, TTM_SETDELAYTIME, TTDT_AUTOPOP, mVisibleTime);
    if (mDelayTime != -1)
        SendMessageA(mTipWnd, TTM_SETDELAYTIME, TTDT_INITIAL, mDelayTime);
}
