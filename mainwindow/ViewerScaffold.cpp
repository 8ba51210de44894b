// TEMPORARY until the image viewer lands on main; removed at that merge.
#include "mainwindow/frmChart.h"
void frmChart::ResetZoom() {}
void frmChart::ShowThumbnails() {}
