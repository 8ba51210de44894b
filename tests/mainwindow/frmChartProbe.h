#pragma once
// Test-only access to frmChart's private state, grouped by the area that owns it.

#include "mainwindow/frmChart.h"

class frmChartProbe {
public:
    explicit frmChartProbe(frmChart& form) : form(form) {}

    // mainwindow/frmChart.cpp: the pictures of the window's design.
    static QImage FormPicture(const QString& name) { return frmChart::FormPicture(name); }

private:
    frmChart& form;
};
