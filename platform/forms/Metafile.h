#pragma once
// Windows metafiles (WMF), played onto a bitmap by libwmf.

#include <QByteArray>
#include <QImage>

namespace forms {

// True when `bytes` begin as a Windows metafile does: with the key of the
// placeable header, or with the standard header of a memory or disk metafile.
bool IsMetafile(const QByteArray& bytes);

// The metafile in `bytes` played at 96 dots per inch.
// A null image when it cannot be played, or when its bitmap would pass Qt's
// image allocation limit.
QImage PlayMetafile(const QByteArray& bytes);

} // namespace forms
