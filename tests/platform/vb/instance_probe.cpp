// Reports whether another copy of itself runs, then stays alive until its
// standard input closes, so a test can hold the single-instance lock.

#include "vb/App.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::printf(vb::App::PrevInstance() ? "another\n" : "first\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) { }
    return 0;
}
