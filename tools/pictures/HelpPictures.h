#pragma once

// The help windows' pictures: the tip panel's eight tips, which the program
// reads from its "Images/Help" folder, and the pictures of the help windows'
// and the About view's own design, built into the program as resources.

#include <QDir>

namespace helppictures {

void writeTips(const QDir& helpImages);
void writeDesign(const QDir& designFolder);

} // namespace helppictures
