#pragma once
// The main window as the rectangle overlay fills it: its image viewer, and
// the window itself. The main window implements it.

#include <QImage>
#include <QString>

class CaptureTarget {
public:
    // NewImage emptied, then `picture` its picture.
    virtual void PutNewImagePicture(const QImage& picture) = 0;
    // The file's picture into Sample, then into NewImage.
    virtual void LoadViewerPictures(const QString& path) = 0;
    // Both viewer pictures set from `picture` itself, when no file holds it.
    virtual void PutViewerPictures(const QImage& picture) = 0;
    // The unzoomed size from NewImage, the zoom back to 100 %, the picture
    // shown.
    virtual void ResetViewerZoom() = 0;
    // NewImage at the top left of its viewport, then VMove and HMove at 0.
    virtual void ScrollViewerHome() = 0;
    // The window back in the image viewer with the capture.
    virtual void ShowCapturedRectangle() = 0;
    // The window shown as it is.
    virtual void ShowWindow() = 0;

protected:
    ~CaptureTarget() = default;
};
