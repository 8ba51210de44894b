#pragma once
// Windows metafiles written record by record, for the tests that open them:
// Qt writes none.

#include <QByteArray>
#include <QRect>
#include <QtEndian>

#include <vector>

struct FilledRectangle {
    QRect rect;
    quint32 colour; // 0x00BBGGRR
};

// A placeable metafile of `size` units at 96 units to the inch (so one unit
// is one pixel at 96 dots per inch) that fills each rectangle with a solid
// brush of its colour, outlined by a null pen.
inline QByteArray FilledRectangles(QSize size, const std::vector<FilledRectangle>& rectangles)
{
    std::vector<quint16> words;
    const auto add = [&](std::initializer_list<int> values) {
        for (const int value : values)
            words.push_back(quint16(value));
    };
    const auto record = [&](int function, std::initializer_list<int> parameters) {
        const quint32 length = 3 + quint32(parameters.size());
        add({int(length & 0xFFFF), int(length >> 16), function});
        add(parameters);
    };
    const auto low = [](quint32 colour) { return int(colour & 0xFFFF); };
    const auto high = [](quint32 colour) { return int(colour >> 16); };

    // Standard header: a memory metafile of version 3; sizes filled in below.
    add({1, 9, 0x0300, 0, 0, int(1 + rectangles.size()), 8, 0, 0});
    record(0x020B, {0, 0}); // SETWINDOWORG y, x
    record(0x020C, {size.height(), size.width()}); // SETWINDOWEXT
    record(0x02FA, {5, 0, 0, 0, 0}); // CREATEPENINDIRECT, PS_NULL: object 0
    record(0x012D, {0}); // SELECTOBJECT
    int object = 1;
    for (const FilledRectangle& filled : rectangles) {
        record(0x02FC, {0, low(filled.colour), high(filled.colour), 0}); // CREATEBRUSHINDIRECT, BS_SOLID
        record(0x012D, {object++});
        const QRect& r = filled.rect;
        record(0x041B, {r.bottom() + 1, r.right() + 1, r.top(), r.left()}); // RECTANGLE
    }
    record(0x0000, {}); // EOF
    const quint32 total = quint32(words.size());
    words[3] = quint16(total & 0xFFFF);
    words[4] = quint16(total >> 16);

    std::vector<quint16> placeable{0xCDD7, 0x9AC6, 0, 0, 0, quint16(size.width()), quint16(size.height()), 96, 0, 0};
    quint16 checksum = 0;
    for (const quint16 word : placeable)
        checksum ^= word;
    placeable.push_back(checksum);

    QByteArray bytes;
    for (const auto* part : {&placeable, &words}) {
        for (const quint16 word : *part) {
            char le[2];
            qToLittleEndian(word, le);
            bytes.append(le, 2);
        }
    }
    return bytes;
}
