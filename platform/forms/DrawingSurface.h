#pragma once
// The persistent drawing surface of a form or picture box: a background
// picture under a kept image the size of the client area. Everything drawn
// stays in the kept image; the widget shows that image when it paints.
//
// Coordinates and lengths are in scale units (twips or pixels) and become
// pixels rounded half to even. Every drawing method here repaints on the
// widget what was drawn since the last repaint, and nothing else; drawing
// through hDC() repaints nothing by itself, so a program follows such drawing
// with one of these methods (a PSet off the surface will do).

#include "win32/DeviceContext.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>

class QWidget;

namespace forms {

constexpr int TwipsPerPixel = 15;

enum ScaleModeConstants : int { vbTwips = 1, vbPixels = 3 };
enum DrawModeConstants : int { vbInvert = 6, vbCopyPen = 13 };
enum DrawStyleConstants : int { vbSolid = 0, vbDash = 1, vbDot = 2 };
enum FillStyleConstants : int { vbFSSolid = 0, vbFSTransparent = 1 };

// A background picture, and with it, when made ahead (on any thread), the
// image a surface of `image`'s size and `backColor` starts from: the picture
// unscaled at the top left on the back colour.
struct Ground {
    QImage picture;
    QImage image;
    int32_t backColor = 0;
};
Ground PaintGround(const QImage& picture, const QSize& size, int32_t backColor);

class DrawingSurface {
public:
    // `view` is repainted after each drawing method; it may be null.
    explicit DrawingSurface(QWidget* view = nullptr);
    virtual ~DrawingSurface() = default;
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    // Setting BackColor clears the drawing (Cls).
    int32_t BackColor() const { return mBackColor; }
    void SetBackColor(int32_t colour);
    int32_t ForeColor() const { return mForeColor; }
    void SetForeColor(int32_t colour);
    int32_t FillColor() const { return mFillColor; }
    void SetFillColor(int32_t colour);
    // 0 solid, 1 transparent, 2 to 7 hatched.
    int FillStyle() const { return mFillStyle; }
    void SetFillStyle(int style);
    // 1 to 16 (win32::MixMode): 13 copies the pen, 6 inverts the pixels drawn over.
    int DrawMode() const { return mDrawMode; }
    void SetDrawMode(int mode);
    int DrawWidth() const { return mDrawWidth; }
    void SetDrawWidth(int width);
    // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot (width 1 only),
    // 5 transparent, 6 inside solid.
    int DrawStyle() const { return mDrawStyle; }
    void SetDrawStyle(int style);
    // vbTwips or vbPixels; the current position stays where it is on screen.
    int ScaleMode() const { return mScaleMode; }
    void SetScaleMode(int mode);
    double ScaleWidth() const;
    double ScaleHeight() const;
    double CurrentX() const { return mCurrentX; }
    void SetCurrentX(double x) { mCurrentX = x; }
    double CurrentY() const { return mCurrentY; }
    void SetCurrentY(double y) { mCurrentY = y; }
    QString FontName() const { return mFontName; }
    void SetFontName(const QString& name);
    double FontSize() const { return mFontSize; }
    void SetFontSize(double points);
    bool FontBold() const { return mFontBold; }
    void SetFontBold(bool bold);
    bool FontTransparent() const { return mFontTransparent; }
    void SetFontTransparent(bool transparent) { mFontTransparent = transparent; }
    // The background picture, drawn unscaled at the top left. Setting it
    // clears the drawing to it (Cls).
    const QImage& Picture() const { return mPicture; }
    void SetPicture(const QImage& picture);
    // The same with a ground made ahead; one made for another size or back
    // colour is not used.
    void SetPicture(Ground ground);

    // The kept drawing back to the picture (BackColor where it does not
    // reach); the current position back to (0, 0).
    void Cls();
    // A dot DrawWidth wide; no colour means ForeColor.
    void PSet(double x, double y, std::optional<int32_t> colour = {});
    // From (x1, y1) to (x2, y2), the end point left out; the current
    // position moves to the end point.
    void Line(double x1, double y1, double x2, double y2, std::optional<int32_t> colour = {});
    // A box with both corners inclusive, outlined in `colour`; filled with
    // `colour` when `filled`, else per FillStyle and FillColor.
    void LineBox(double x1, double y1, double x2, double y2, std::optional<int32_t> colour = {}, bool filled = false);
    // Outlined in `colour`, filled per FillStyle and FillColor.
    void Circle(double x, double y, double radius, std::optional<int32_t> colour = {});
    // The colour value at (x, y); -1 outside the surface.
    int32_t Point(double x, double y) const;
    // Draws `picture` at (x, y), scaled to width x height when given.
    void PaintPicture(const QImage& picture, double x, double y, std::optional<double> width = {},
                      std::optional<double> height = {});
    // Text at the current position in the font and ForeColor (always copied,
    // whatever DrawMode); then the current position moves to the start of the
    // next line.
    void Print(const QString& text);
    // The size of `text` as one line in the font, in scale units.
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;

    // A device context on the kept image; its pen (ForeColor, DrawWidth,
    // DrawStyle), brush (FillColor, FillStyle) and mix mode (DrawMode) follow
    // the properties.
    win32::HDC hDC() { return &dc(); }

    // The kept image the widget shows.
    const QImage& Image() const;
    // Its size in pixels.
    QSize SurfaceSize() const { return mSize; }
    // Gives the kept image a new client size: the drawing stays where the two
    // overlap, the rest shows the background.
    void ResizeSurface(const QSize& pixels);

    // How many times the drawing was cleared (Cls, a new picture or back
    // colour): a mark drawn before a clear is no longer there.
    uint64_t ClearCount() const { return mClearCount; }

    // Between this surface's scale units and pixels.
    int ToPixels(double units) const;
    double ToUnits(double pixels) const;

protected:
    // Where the kept image's top-left pixel lies on the widget.
    virtual QPoint ImageOrigin() const { return {}; }

private:
    double unitsPerPixel() const;
    QPoint toPixels(double x, double y) const;
    // The font of Print, TextWidth and TextHeight, kept: a font made anew
    // looks up its engine anew.
    const QFont& qtFont() const { return mFont; }
    void fontChanged();
    win32::Pen pen(int32_t colour) const;
    win32::Brush fillBrush() const;
    // A surface showing only its background holds no image until one is
    // needed; these make it and paint the background on it.
    void realise() const;
    QImage& image();
    win32::DeviceContext& dc();
    void paintBackground() const;
    void cleared();
    void syncDeviceContext();
    void changed();
    void changedWhole();

    QWidget* mView;
    QSize mSize{0, 0};
    // Null, or of mSize.
    mutable QImage mImage;
    QImage mPicture;
    mutable win32::DeviceContext mDc{mImage};
    int32_t mBackColor;
    int32_t mForeColor;
    int32_t mFillColor = 0;
    int mFillStyle = vbFSTransparent;
    int mDrawMode = vbCopyPen;
    int mDrawWidth = 1;
    int mDrawStyle = vbSolid;
    int mScaleMode = vbTwips;
    double mCurrentX = 0;
    double mCurrentY = 0;
    QString mFontName = QStringLiteral("MS Sans Serif");
    double mFontSize = 8.25;
    bool mFontBold = false;
    QFont mFont;
    bool mFontTransparent = true;
    uint64_t mClearCount = 0;
};

// Twips as pixels, rounded half to even.
int TwipsToPixels(double twips);

// A length in the scale of a control's container (a form or picture box; twips
// for any other container) in pixels.
int ToContainerPixels(const QWidget* container, double units);

} // namespace forms
