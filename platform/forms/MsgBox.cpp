/*
 * A message box's style value packs buttons in its low four bits and an icon in the next three;
 * each is masked out and mapped to Qt's, unknown values falling back to OK and no icon. The button
 * pressed maps back to a VB result code, anything else counting as OK.
 */
#include "MsgBox.h"

#include <QApplication>
#include <QMessageBox>

namespace forms {

namespace {

constexpr int kButtonsMask = 0x0F;
constexpr int kIconMask = 0x70;

QMessageBox::Icon IconOf(int style)
{
    switch (style & kIconMask) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons ButtonsOf(int style)
{
    // Style 33 gives 33 & 0x0F = 1, OK and Cancel, and 33 & 0x70 = 32, the question icon.
    switch (style & kButtonsMask) {
    case vbOKCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case vbYesNo: return QMessageBox::Yes | QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

int ResultOf(int button)
{
    switch (button) {
    case QMessageBox::Cancel: return vbCancel;
    case QMessageBox::Yes: return vbYes;
    case QMessageBox::No: return vbNo;
    default: return vbOK;
    }
}

} // namespace

int MsgBox(const QString& prompt, int style, const QString& title)
{
    // The active window, if any, owns the box.
    QMessageBox box(IconOf(style), title.isEmpty() ? QApplication::applicationName() : title, prompt, ButtonsOf(style),
                    QApplication::activeWindow());
    return ResultOf(box.exec());
}

} // namespace forms
