#pragma once
// A balloon tool tip for one control: its own tip window, one tool.

#include "win32/ToolTips.h"

#include <QString>
#include <cstdint>

class QWidget;

class clsToolTip {
public:
    clsToolTip();

    // Keeps the settings and makes the tip window, owned by the control's
    // form; with a window handle the tool is added at once.
    void CreateBalloon(QWidget* Object, win32::HWND hwndObject, const QString& szText, int32_t Style, bool szCentered,
                       const QString& szTitle, int32_t mvarIcon, const QString& BackColor, const QString& ForeColor);
    // For the control's mouse move: the window under the pointer becomes the
    // tool's window, once.
    void SetHandle(QWidget* Object);

    int16_t VisibleTime() const { return mVisibleTime; }
    void SetVisibleTime(int16_t lData) { mVisibleTime = lData; }
    int16_t DelayTime() const { return mDelayTime; }
    void SetDelayTime(int16_t lData) { mDelayTime = lData; }

    win32::HWND TipWindow() const { return mTipWnd; }
    win32::HWND ToolWindow() const { return mToolWnd; }

private:
    void CreateTipWindow(win32::HWND owner, int32_t Style);
    void AddTool(QWidget* Object);

    win32::HWND mTipWnd = nullptr;
    win32::HWND mToolWnd = nullptr;
    bool mCentered = false;
    QString mText;
    QString mTitle;
    int32_t mIcon = 0;
    QString mBackColor;
    QString mForeColor;
    int16_t mVisibleTime = -1;
    int16_t mDelayTime = -1;
};
