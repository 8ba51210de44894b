// pictures: draws the main window's backgrounds, tool buttons and cursors, and the help windows' pictures.
//
//   pictures [--icon-theme FOLDER] PROGRAM_DIR DESIGN_DIR
//
// The program folder takes the files the program reads beside itself (the
// backgrounds, Hand.cur); the design folder the pictures of the window's own
// design (tool buttons, the picker's pointer), which the build compiles into
// the executable.

#include "Backgrounds.h"
#include "Cursors.h"
#include "HelpPictures.h"
#include "ToolButtons.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>
#include <stdexcept>

namespace {

const QString kDefaultIconTheme = QStringLiteral("/usr/share/icons/Papirus");

void writePictures(const QDir& programFolder, const QDir& designFolder, const QString& iconTheme)
{
    const QDir images(programFolder.filePath(QStringLiteral("Images")));
    backgrounds::writeAll(images);
    toolbuttons::writeAll(QDir(designFolder.filePath(QStringLiteral("Buttons"))), iconTheme);
    cursors::writeAll(programFolder, designFolder);
    helppictures::writeTips(QDir(images.filePath(QStringLiteral("Help"))));
    helppictures::writeDesign(QDir(designFolder.filePath(QStringLiteral("help"))));
}

} // namespace

int main(int argc, char* argv[])
{
    // Text needs a QGuiApplication, and a build step has no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Draws the main window's backgrounds, tool buttons and cursors, and the help windows' pictures."));
    parser.addHelpOption();
    const QCommandLineOption iconTheme(QStringLiteral("icon-theme"),
                                       QStringLiteral("Folder of the icon theme the buttons are drawn from."),
                                       QStringLiteral("folder"), kDefaultIconTheme);
    parser.addOption(iconTheme);
    parser.addPositionalArgument(QStringLiteral("program-dir"), QStringLiteral("The program's folder."));
    parser.addPositionalArgument(QStringLiteral("design-dir"),
                                 QStringLiteral("The folder of the pictures built into the executable."));
    parser.process(app);
    const QStringList folders = parser.positionalArguments();
    if (folders.size() != 2)
        parser.showHelp(2);

    try {
        writePictures(QDir(folders[0]), QDir(folders[1]), parser.value(iconTheme));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pictures: %s\n", error.what());
        return 1;
    }
    return 0;
}
