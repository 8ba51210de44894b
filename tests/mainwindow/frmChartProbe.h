#pragma once
// Test-only access to frmChart's private state, grouped by the area that owns it.

#include "mainwindow/frmChart.h"

class frmChartProbe {
public:
    explicit frmChartProbe(frmChart& form) : form(form) {}

    // Screen colour pick.
    bool Capturing() const { return form.mCapturing; }

private:
    frmChart& form;
};
