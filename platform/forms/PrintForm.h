#pragma once
// Printing a form's client area on the default printer.

#include <QString>

namespace forms {

class Form;

// The name of the default printer; empty when there is none.
QString DefaultPrinter();

// Prints the form's kept drawing as one page of the default printer, at its
// size on the screen, from the page's printable top-left corner. Raises 482
// (Printer error) when there is no default printer or the job fails.
void PrintForm(const Form& form);

} // namespace forms
