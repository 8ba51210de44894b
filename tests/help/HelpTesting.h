#pragma once
// What the help windows' tests share: a program folder of their own with
// fixture pictures, the message boxes shown, and a fresh help frame.

#include "forms/FormInstance.h"

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <map>

// The page pictures of the fixture folder, each of its own size so that a
// page shows which one it holds.
inline const std::map<QString, QSize>& FixturePictures()
{
    static const std::map<QString, QSize> pictures{
        {"main1.jpg", {301, 20}},         {"filelist1.jpg", {302, 20}}, {"saveas.jpg", {303, 20}},
        {"syscolorcombo.jpg", {304, 20}}, {"htmlcode.jpg", {305, 20}},  {"qbpanel.jpg", {306, 20}},
        {"safe.jpg", {307, 20}},          {"custom1.jpg", {308, 20}},   {"cyan.jpg", {309, 20}},
        {"decimalcode.jpg", {310, 20}},
    };
    return pictures;
}

// A message box as it stood when shown.
struct Box {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Closes every message box shown while it lives, by its OK button.
class BoxCloser {
public:
    BoxCloser()
    {
        QObject::connect(&mPoll, &QTimer::timeout, [this] { CloseBox(); });
        mPoll.start(10);
    }
    QList<Box> boxes;

private:
    void CloseBox()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        boxes << Box{box->text(), box->windowTitle(), box->icon()};
        box->button(QMessageBox::Ok)->click();
    }
    QTimer mPoll;
};

// Fills `folder` with the built tip pictures and cursor and the fixture page
// pictures; false when something could not be written.
bool MakeHelpFolder(const QString& built, const QString& folder);
