#pragma once
// Test-only access to frmChart's private state, grouped by the area that owns it.

#include "mainwindow/frmChart.h"

class frmChartProbe {
public:
    explicit frmChartProbe(frmChart& form)
        : form(form)
    {
    }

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
    // mainwindow/Capture.cpp
    void cmdCapture_Click() { form.cmdCapture_Click(); }
    void cmdRect_Click() { form.cmdRect_Click(); }
    void mnuScreen_Click() { form.mnuScreen_Click(); }
    QString ImageFile() const { return form.mImageFile; }

    // mainwindow/frmChart.cpp: the pictures of the window's design.
    static QImage FormPicture(const QString& name) { return frmChart::FormPicture(name); }

    // The About view (mainwindow/About.cpp) and the Help button (mainwindow/Help.cpp).
    void OpenAbout() { form.mnuAbout_Click(); }
    void Tick() { form.ReDrawTimer_Timer(); }
    int32_t CreditTop() const { return form.mCreditTop; }
    int16_t CreditCount() const { return form.mCreditCount; }
    QStringList Credits() const { return form.mCredits; }
    void ClickHelpButton() { form.cmdHelp_Click(); }

    // Screen colour pick.
    bool Capturing() const { return form.mCapturing; }

    // Open File, Save File, Copy and Print.
    void cmdLoad_Click() { form.cmdLoad_Click(); }
    void cmdSave_Click() { form.cmdSave_Click(); }
    void cmdCopy_Click() { form.cmdCopy_Click(); }
    void cmdPrint_Click() { form.cmdPrint_Click(); }

private:
    frmChart& form;
};
