#pragma once
// A program folder of a test's own: the built database, pictures and cues,
// so the colour files a test writes stay out of the shared one.

#include <QString>

// Copies PantoneConv.mdb, Images and Sounds from `built` into `folder`;
// false when something could not be copied.
bool CopyProgramFolder(const QString& built, const QString& folder);
