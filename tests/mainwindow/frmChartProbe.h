#pragma once
// Test-only access to frmChart's private state, grouped by the area that owns it.

#include "mainwindow/frmChart.h"

class frmChartProbe {
public:
    explicit frmChartProbe(frmChart& form) : form(form) {}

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

    // Open File, Save File, Copy and Print.
    QString ImageFile() const { return form.mImageFile; }
    void cmdLoad_Click() { form.cmdLoad_Click(); }
    void cmdSave_Click() { form.cmdSave_Click(); }
    void cmdCopy_Click() { form.cmdCopy_Click(); }
    void cmdPrint_Click() { form.cmdPrint_Click(); }

private:
    frmChart& form;
};
