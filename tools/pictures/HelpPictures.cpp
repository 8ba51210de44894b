/*
 * Draws the help windows' pictures with QPainter and saves each through files::saveImage. The tips
 * come from the kTips table: each is a fixed-width picture, as high as its entry says, with a
 * heading and wrapped body text, saved as JPEG. The topic column, the prompt arrow, the links
 * heading band and the two states of the back button are saved as PNG. Each picture starts from
 * blackPicture except the back button, which starts transparent. All captions use
 * look::captionFont so their face matches the window's other pictures.
 */
#include "HelpPictures.h"

#include "Files.h"
#include "Look.h"

#include <QLinearGradient>
#include <QPainter>

namespace helppictures {

namespace {

// The tip picture box is 2325 twips wide; each tip is as high as its box.
constexpr int kTipWidth = 155;
// Inset on all four sides, so tip text runs in a column 143 pixels wide (155 - 2 * 6).
constexpr int kTipMargin = 6;

const QColor kTipText{0xe0, 0xe0, 0xe0};
const QColor kTipHeading{0xff, 0xd8, 0x70};

// One tip: the file name it is saved as, its full picture height in pixels with margins included,
// and its heading and body text.
struct TipText {
    const char* file;
    int height;
    const char* heading;
    const char* body;
};

const TipText kTips[] = {
    {"tipSystem.jpg", 405, "System colors",
     "The desktop gives names to the colors of its windows, buttons and text. Choose one from the list to see "
     "its name and its code, &H80000000 plus its number. The color shown is the one your desktop uses now; "
     "another desktop theme shows another color under the same name."},
    {"tipFormat.jpg", 1205, "Common formats",
     "BMP: the plain Windows bitmap. Every pixel is stored as it is, so the files are large but exact and every "
     "program reads them.\n\nJPEG: made for photographs. It throws away detail the eye hardly sees, so the files "
     "are small; sharp edges and text grow soft halos, and saving again loses a little more each time.\n\n"
     "GIF: at most 256 colors, without loss. Good for drawings, logos and small animations; photographs lose "
     "their smooth shades.\n\nTIFF: the printer's format. It keeps every pixel, can hold many pages and is read "
     "by most image programs.\n\nPNG: every pixel kept, well compressed, with transparency. The best choice for "
     "screenshots and for pictures for the web that are not photographs."},
    {"tipCMYK.jpg", 605, "CMYK color",
     "Printers mix cyan, magenta, yellow and black ink on white paper. Each box shows how much of one ink, from "
     "0 to 100 percent, prints the selected color. Ink takes light away: all three colors together give a dark "
     "brown, so black has an ink of its own. Screens mix light instead, so a bright screen color may print duller."},
    {"tipHTML.jpg", 755, "Html colors",
     "Web pages write a color as # followed by six hexadecimal digits: two for red, two for green and two for "
     "blue, each from 00 to FF. #FF0000 is pure red, #FFFFFF white and #000000 black. Copy the code with a right "
     "click on the box and paste it into your style sheet or HTML page. Colors whose digits come in pairs of 00, "
     "33, 66, 99, CC and FF are the web safe colors."},
    {"tipDecimal.jpg", 805, "Decimal code",
     "The decimal code is the color as one number: red plus 256 times green plus 65536 times blue. White is "
     "16777215 and black 0. Basic, C and many other languages take this number wherever they ask for a color. "
     "Turned into hexadecimal it reads blue, green, red from left to right, the reverse of the HTML code."},
    {"tipPantone.jpg", 755, "Pantone colors",
     "Pantone colors are inks mixed to a fixed recipe, named by number, so that a printer anywhere prints the "
     "same shade. Choose a name from the list to see the nearest screen color and its codes. A screen shows "
     "Pantone inks only approximately: check a printed swatch book before you rely on one."},
    {"tipSafe.jpg", 805, "Safe pallette",
     "The 216 web safe colors are the ones that every screen could show without mixing dots when screens had "
     "only 256 colors. Each of red, green and blue takes one of six steps: 0, 51, 102, 153, 204 or 255. Click a "
     "box to make its color the selected color. Today almost every screen shows millions of colors, but the safe "
     "colors still make a handy, evenly spaced choice."},
    {"tipRead.jpg", 805, "Read me",
     "Tintovane picks, converts and collects colors. Pick a color in the field or on the slider, from the QB "
     "palette, the system colors, the Pantone list or anywhere on the screen; read its codes for HTML, Basic, "
     "C, Delphi and Java; keep your own colors in the custom palette; view, capture and save pictures in the "
     "image viewer. The links on this page lead to more about color."},
};

// Opaque RGB32 filled black, the starting ground of every help picture except the back button.
QImage blackPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

// A tall picture with a heading and wrapped text from its top.
QImage tipPicture(const TipText& tip)
{
    QImage image = blackPicture(kTipWidth, tip.height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The text area is the picture less kTipMargin on each side; for the 405-high system tip it is
    // 143 by 393.
    QRect text(kTipMargin, kTipMargin, kTipWidth - 2 * kTipMargin, tip.height - 2 * kTipMargin);
    painter.setFont(look::captionFont(13, QFont::Bold));
    painter.setPen(kTipHeading);
    QRect used;
    // drawText reports in used the rectangle the wrapped heading took, so the body can start below
    // however many lines the heading needed.
    painter.drawText(text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, QLatin1String(tip.heading), &used);
    // The body starts 8 pixels under the heading's last line; the bottom stays put, so the body
    // gets what remains of the height inside the margins.
    text.setTop(used.bottom() + 8);
    painter.setFont(look::captionFont(11, QFont::Normal));
    painter.setPen(kTipText);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, QLatin1String(tip.body));
    return image;
}

void drawHeading(QPainter& painter, const QRect& box, const QString& text, int pixelSize)
{
    painter.setFont(look::captionFont(pixelSize, QFont::Bold));
    painter.setPen(kTipHeading);
    painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
}

// The topic column: a heading above the topic list on a dark blue ground.
QImage columnPicture()
{
    QImage image = blackPicture(180, 398);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Vertical gradient over the whole height, dark blue at the top fading to black at the bottom.
    QLinearGradient ground(0, 0, 0, image.height());
    ground.setColorAt(0, QColor(0x10, 0x20, 0x48));
    ground.setColorAt(1, Qt::black);
    painter.fillRect(image.rect(), ground);
    drawHeading(painter, QRect(0, 14, 180, 40), QStringLiteral("Tintovane Help"), 16);
    painter.setFont(look::captionFont(11, QFont::Normal));
    painter.setPen(kTipText);
    painter.drawText(QRect(8, 50, 164, 20), Qt::AlignCenter, QStringLiteral("Choose a topic:"));
    return image;
}

// The prompt picture: an arrow up to the topic list.
QImage promptPicture()
{
    QImage image = blackPicture(143, 127);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    // The tip at x 71.5 is the middle of the 143-wide picture; the head spans 47 to 96 and the
    // shaft 63 to 80, both symmetric about it, with the head's base at y 36.
    arrow.moveTo(71.5, 6);
    arrow.lineTo(96, 36);
    arrow.lineTo(80, 36);
    arrow.lineTo(80, 62);
    arrow.lineTo(63, 62);
    arrow.lineTo(63, 36);
    arrow.lineTo(47, 36);
    arrow.closeSubpath();
    painter.fillPath(arrow, kTipHeading);
    painter.setFont(look::captionFont(12, QFont::Normal));
    painter.setPen(kTipText);
    // The caption box starts at y 68, just below the shaft's end at 62.
    painter.drawText(QRect(4, 68, 135, 56), Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("Pick a topic from the list above."));
    return image;
}

// The links page's ground: a heading over a soft spectrum band.
QImage linksPicture()
{
    QImage image = blackPicture(516, 313);
    QPainter painter(&image);
    QLinearGradient band(0, 0, image.width(), 0);
    const QColor hues[] = {Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::blue, Qt::magenta};
    // i / 5.0 puts the six hues at stops 0, 0.2, ..., 1 across the width; each is mixed 60 percent
    // toward black, so pure red (255, 0, 0) becomes (102, 0, 0).
    for (int i = 0; i < 6; ++i)
        band.setColorAt(i / 5.0, look::mixed(hues[i], Qt::black, 0.6));
    // Only the top 40 rows get the band; the rest of the picture stays black.
    painter.fillRect(QRect(0, 0, image.width(), 40), band);
    drawHeading(painter, QRect(0, 0, image.width(), 40), QStringLiteral("Tintovane Color Links"), 18);
    return image;
}

// The About view's back button, at rest and under the pointer.
QImage backButton(bool hover)
{
    // Unlike the other help pictures this one is premultiplied ARGB on transparent, so the rounded
    // corners show whatever lies behind the button.
    QImage image(55, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel offset puts the 1-pixel outline on pixel centres, so the stroke spans exactly
    // 0 to 55 by 0 to 24 and fits the image.
    const QPainterPath plate = look::roundedRect(QRectF(0.5, 0.5, 54, 23), 5);
    painter.fillPath(plate, hover ? QColor(0x24, 0x63, 0xa8) : QColor(0x10, 0x20, 0x48));
    // This pen also colours the Back caption below, since drawText uses the current pen.
    painter.setPen(QPen(hover ? Qt::white : QColor(0x80, 0x98, 0xc8), 1));
    painter.drawPath(plate);
    painter.setFont(look::captionFont(12, QFont::Bold));
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Back"));
    return image;
}

} // namespace

void writeTips(const QDir& helpImages)
{
    // Each tip is saved as JPEG at quality 92 under its own file name in the given folder.
    for (const TipText& tip : kTips)
        files::saveImage(tipPicture(tip), helpImages.filePath(QLatin1String(tip.file)), "JPG", 92);
}

void writeDesign(const QDir& designFolder)
{
    // Each design picture becomes <name>.png in the design folder, at the writer's default
    // quality.
    const auto save = [&](const QImage& image, const char* name) {
        files::saveImage(image, designFolder.filePath(QLatin1String(name) + QStringLiteral(".png")), "PNG");
    };
    save(columnPicture(), "frmHelp");
    save(promptPicture(), "frmHelpPrompt");
    save(linksPicture(), "frmInfo");
    save(backButton(false), "aboutBack");
    save(backButton(true), "aboutBackHover");
}

} // namespace helppictures
