#pragma once
// Test-only access to frmChart's private state, grouped by the area that owns it.

#include "mainwindow/frmChart.h"

class frmChartProbe {
public:
    explicit frmChartProbe(frmChart& form) : form(form) {}

    // The About view (mainwindow/About.cpp) and the Help button (mainwindow/Help.cpp).
    void OpenAbout() { form.mnuAbout_Click(); }
    void Tick() { form.ReDrawTimer_Timer(); }
    int32_t CreditTop() const { return form.mCreditTop; }
    int16_t CreditCount() const { return form.mCreditCount; }
    void ClickHelpButton() { form.cmdHelp_Click(); }

private:
    frmChart& form;
};
