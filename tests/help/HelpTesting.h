#pragma once
// What the help windows' tests share: a program folder of their own with
// fixture pictures, the message boxes shown, and the pages of the right side.

#include "MessageBoxes.h"
#include "forms/FormInstance.h"
#include "help/Topics.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <map>

class HelpPage;

// The size of the screenshot a page holds from its design.
constexpr QSize kDesignScreenshot{517, 314};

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

// The window of the right side that shows `page`; null for None and Info.
HelpPage* PageOf(help::Page page);

// Fills `folder` with the built tip pictures and cursor and the fixture page
// pictures; false when something could not be written.
bool MakeHelpFolder(const QString& built, const QString& folder);
