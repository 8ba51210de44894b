#pragma once
// The help windows' pictures: those of their own design, built into the
// program, and those of the program's "Images/Help" folder.

#include <QImage>
#include <QString>

namespace forms {
class DrawingSurface;
}

namespace help {

// A picture of the help windows' design, by its resource name.
QImage DesignPicture(const QString& name);

// Loads the picture of "Images/Help" into `surface`, from the file each time.
// A file that is missing or cannot be read leaves the picture shown before.
void LoadHelpPicture(forms::DrawingSurface& surface, const QString& fileName);

} // namespace help
