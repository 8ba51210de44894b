#pragma once
// Test-only access to frmChart's private state, grouped by the area that owns it.

#include "mainwindow/frmChart.h"

class frmChartProbe {
public:
    explicit frmChartProbe(frmChart& form) : form(form) {}

    // The colour display: the colour it shows and its two writers.
    int32_t Color() const { return form.mColor; }
    void SetColor(int32_t colour) { form.mColor = colour; }
    void ShowColor() { form.ShowColor(); }
    void WriteColorCodes() { form.WriteColorCodes(); }

    // The QB palette: the cell drawn pressed, -1 for none.
    int16_t QBIndex() const { return form.mQBIndex; }

    // The view switches.
    void ShowImageViewer() { form.ShowImageViewer(); }
    void LeaveImageViewer(LeaveViewer how = LeaveViewer()) { form.LeaveImageViewer(how); }
    void LeaveAboutView(LeaveAbout how = LeaveAbout()) { form.LeaveAboutView(how); }

    // The exit paths.
    void cmdExit_Click() { form.cmdExit_Click(); }

    // The image viewer: zoom, scroll and pan; the strip and the lists.
    double OrigW() const { return form.mOrigW; }
    double OrigH() const { return form.mOrigH; }
    bool Dragging() const { return form.mDragging; }
    int16_t ThumbTop() const { return form.mThumbTop; }
    QString FilePath() const { return form.mFilePath; }
    QString LastDrive() const { return form.mLastDrive; }
    QString LastPath() const { return form.mLastPath; }
    void SetLastPlace(const QString& drive, const QString& path)
    {
        form.mLastDrive = drive;
        form.mLastPath = path;
    }
    void ResetZoom() { form.ResetZoom(); }
    void Drive_Change() { form.Drive_Change(); }

private:
    frmChart& form;
};
