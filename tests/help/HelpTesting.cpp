/*
 * Serves the help tests in two ways. It maps a topic's page to the right-side window that shows
 * it. It also builds a program folder holding the built tip pictures and Hand.cur, plus a fixture
 * JPEG for every name in FixturePictures, giving up on the first copy or save that fails.
 */
#include "HelpTesting.h"

#include "help/HelpPages.h"

#include <QDir>
#include <QFile>

HelpPage* PageOf(help::Page page)
{
    switch (page) {
    case help::Page::Help1: return &frmHelp1::Get();
    case help::Page::Help2: return &frmHelp2::Get();
    case help::Page::Help3: return &frmHelp3::Get();
    case help::Page::Help4: return &frmHelp4::Get();
    case help::Page::None:
    case help::Page::Info: break;
    }
    return nullptr;
}

bool MakeHelpFolder(const QString& built, const QString& folder)
{
    const QString help = QStringLiteral("/Images/Help/");
    if (!QDir().mkpath(folder + help))
        return false;
    for (const QString& tip : QDir(built + help).entryList({QStringLiteral("tip*.jpg")})) {
        // QFILE::copy does not overwrite an existing file, so this fails unless the folder starts
        // without these files.
        if (!QFile::copy(built + help + tip, folder + help + tip))
            return false;
    }
    if (!QFile::copy(built + QStringLiteral("/Hand.cur"), folder + QStringLiteral("/Hand.cur")))
        return false;
    for (const auto& [name, size] : FixturePictures()) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        if (!picture.save(folder + help + name, "JPG"))
            return false;
    }
    return true;
}
