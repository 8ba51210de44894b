#include "Credits.h"

#include "vb/Numbers.h"
#include "vb/RegularFile.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>

namespace credits {

namespace {

// The next line, cut to MaxLineLength characters; the rest of a longer line
// is read in pieces of that length and let go. False past the last line.
bool ReadCutLine(QTextStream& in, QString& line)
{
    if (!in.readLineInto(&line, MaxLineLength))
        return false;
    // A piece shorter than asked for ended at the line's end.
    QString rest = line;
    while (rest.size() == MaxLineLength && in.readLineInto(&rest, MaxLineLength)) { }
    return true;
}

} // namespace

QStringList ReadCredits(const QString& path)
{
    QStringList lines;
    QFile file;
    if (vb::OpenRegularFile(file, path, QIODevice::Text) != vb::FileOpening::Opened)
        return lines;
    QTextStream in(&file);
    QString line;
    while (lines.size() < MaxLines && ReadCutLine(in, line))
        lines.append(line);
    return lines;
}

float LineTop(double fontSize, int i, int32_t creditTop)
{
    return static_cast<float>(fontSize * i + 6.0 * i + creditTop);
}

int32_t LineColour(float y)
{
    constexpr int32_t White = 0x00FFFFFF;
    if (y >= 245)
        return White;
    if (y <= 15)
        return 0;
    const auto channel = [](double value) { return static_cast<int16_t>(std::min<int16_t>(vb::CInt(value), 255)); };
    const int16_t grey = channel(255.0 / 235.0 * y);
    return grey + 256 * grey + 65536 * channel(255.0 / 25.0 * y);
}

} // namespace credits
