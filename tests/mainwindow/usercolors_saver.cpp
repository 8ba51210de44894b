// usercolors_saver <program folder>: saves the custom palette over and over
// through the window's own routine, every save holding one value in all 225
// entries (the save's number), and reports each finished save on stdout, until
// it is killed.

#include "colour/Mod_Color.h"
#include "mainwindow/Palette.h"
#include "vb/App.h"

#include <QString>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    vb::App::SetPath(QString::fromLocal8Bit(argv[1]));
    for (int32_t save = 1;; ++save) {
        gUserColors.fill(save);
        SaveUserColors();
        std::printf("%d\n", save);
        std::fflush(stdout);
    }
}
