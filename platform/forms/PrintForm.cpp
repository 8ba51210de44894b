/*
 * Prints a form's kept image on the default printer, one image pixel to TwipsPerPixel twips. It
 * raises error 482 with its own message at each step that can fail.
 */
#include "PrintForm.h"

#include "Form.h"
#include "vb/Error.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace forms {

namespace {
constexpr int ErrPrinter = 482;
}

QString DefaultPrinter() { return QPrinterInfo::defaultPrinter().printerName(); }

void PrintForm(const Form& form)
{
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull())
        vb::Raise(ErrPrinter, QStringLiteral("No default printer"));
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    printer.setDocName(form.Caption());
    QPainter painter;
    if (!painter.begin(&printer))
        vb::Raise(ErrPrinter, QStringLiteral("The printer cannot start a job"));
    // A pixel is TwipsPerPixel twips on the page, as on the screen.
    const double scale = printer.resolution() * TwipsPerPixel / 1440.0;
    painter.scale(scale, scale);
    painter.drawImage(0, 0, form.Image());
    // end() reports whether the job could be finished.
    if (!painter.end())
        vb::Raise(ErrPrinter, QStringLiteral("The print job failed"));
}

} // namespace forms
