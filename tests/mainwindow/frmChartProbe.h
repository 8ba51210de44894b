#pragma once
// Test-only access to frmChart's private state, grouped by the area that owns it.

#include "mainwindow/frmChart.h"

class frmChartProbe {
public:
    explicit frmChartProbe(frmChart& form) : form(form) {}

    // mainwindow/Capture.cpp
    void cmdCapture_Click() { form.cmdCapture_Click(); }
    void cmdRect_Click() { form.cmdRect_Click(); }
    void mnuScreen_Click() { form.mnuScreen_Click(); }
    QString ImageFile() const { return form.mImageFile; }

private:
    frmChart& form;
};
