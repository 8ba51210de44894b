// pictures: draws the main window's backgrounds, tool buttons and cursors, and the help windows' pictures.
//
//   pictures [--icon-theme FOLDER] PROGRAM_DIR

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

void writePictures(const QDir& programFolder, const QString& iconTheme, const QDir& designFolder)
{
    const QDir images(programFolder.filePath(QStringLiteral("Images")));
    backgrounds::writeAll(images);
    toolbuttons::writeAll(QDir(images.filePath(QStringLiteral("Buttons"))), iconTheme);
    cursors::writeAll(programFolder);
    helppictures::writeTips(QDir(images.filePath(QStringLiteral("Help"))));
    helppictures::writeDesign(designFolder);
}

}  // namespace

int main(int argc, char* argv[])
{
    // Text needs a QGuiApplication, and a build step has no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the main window's backgrounds, tool buttons and cursors, and the help windows' pictures."));
    parser.addHelpOption();
    const QCommandLineOption iconTheme(QStringLiteral("icon-theme"),
                                       QStringLiteral("Folder of the icon theme the buttons are drawn from."),
                                       QStringLiteral("folder"), kDefaultIconTheme);
    parser.addOption(iconTheme);
    const QCommandLineOption designDir(QStringLiteral("design-dir"),
                                       QStringLiteral("Folder for the pictures of the windows' design, built into the program."),
                                       QStringLiteral("folder"), QStringLiteral("design"));
    parser.addOption(designDir);
    parser.addPositionalArgument(QStringLiteral("program-dir"), QStringLiteral("The program's folder."));
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    try {
        writePictures(QDir(parser.positionalArguments().constFirst()), parser.value(iconTheme), QDir(parser.value(designDir)));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pictures: %s\n", error.what());
        return 1;
    }
    return 0;
}
