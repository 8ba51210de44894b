#pragma once
// The one database connection of the module Mod_Color, and its opening.

#include "ado/Ado.h"

#include <QString>
#include <memory>

// The program folder + "\PantoneConv.mdb"; read only for the failure message.
extern QString gDatabasePath;
// Open from ConnectDatabase to the main window's closing step.
extern std::unique_ptr<ado::Connection> gConnection;

// Starts opening a connection to the Pantone database beside the rest of the
// start, before the application object exists, and reading `sources` on it
// ahead. ConnectDatabase takes it as gConnection; a program that ends before
// then never has one.
void OpenDatabaseAhead(const QStringList& sources);

// Opens gConnection on the Pantone database; on failure reports it and ends
// the program.
void ConnectDatabase();

// "BOING", the "Error opening database" box with the reason, and the end of
// the program.
[[noreturn]] void ReportDatabaseFailure(const QString& reason);
