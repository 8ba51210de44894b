/*
 * Reads the help windows' built-in design pictures, and loads pictures from the program's
 * Images/Help folder onto a drawing surface.
 */
#include "Pictures.h"

#include "forms/DrawingSurface.h"
#include "forms/Picture.h"
#include "vb/App.h"
#include "vb/Error.h"

namespace help {

QImage DesignPicture(const QString& name)
{
    // A name such as frmHelp becomes the resource :/help/frmHelp.png.
    return forms::ReadPicture(QStringLiteral(":/help/") + name + QStringLiteral(".png"));
}

void LoadHelpPicture(forms::DrawingSurface& surface, const QString& fileName)
{
    try {
        surface.SetPicture(forms::LoadPicture(vb::ProgramFile(QStringLiteral("/Images/Help/") + fileName)));
    } catch (const vb::Error&) {
    }
}

} // namespace help
