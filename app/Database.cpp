/*
 * Opens the program's one ADO connection on the Access file in the program folder.
 * OpenDatabaseAhead can start a connection early and park it in a function-local static.
 * ConnectDatabase then takes that connection, or makes a fresh one, sets its connection string and
 * opens it. Any vb::Error along the way goes to ReportDatabaseFailure, which plays a sound, shows
 * the path and reason, and ends the program.
 */
#include "app/Database.h"

#include "app/Mod_Form.h"
#include "forms/MsgBox.h"
#include "vb/App.h"
#include "vb/Error.h"
#include "winmm/Sound.h"

QString gDatabasePath;
std::unique_ptr<ado::Connection> gConnection;

namespace {

QString DatabaseFile() { return vb::ProgramFile(QStringLiteral("\\PantoneConv.mdb")); }

// The MDBTools driver reads the Access file; it takes no user or password.
QString ConnectionTo(const QString& file)
{
    return QStringLiteral("Driver={MDBTools};DBQ=") + file + QStringLiteral(";Uid=;Pwd=;");
}

// Opening beside the start, until ConnectDatabase takes it as gConnection.
std::unique_ptr<ado::Connection>& ConnectionAhead()
{
    // A function-local static, so it exists on first use even when OpenDatabaseAhead runs before
    // main's other setup.
    static std::unique_ptr<ado::Connection> connection;
    return connection;
}

} // namespace

void OpenDatabaseAhead(const QStringList& sources)
{
    ConnectionAhead() = std::make_unique<ado::Connection>();
    ConnectionAhead()->OpenAhead(ConnectionTo(DatabaseFile()), sources);
}

void ConnectDatabase()
{
    try {
        // Set before anything can throw, so the failure message always names the file.
        gDatabasePath = DatabaseFile();
        // Moving out leaves the ahead pointer null, so a second call makes a fresh connection
        // instead.
        gConnection = ConnectionAhead() ? std::move(ConnectionAhead()) : std::make_unique<ado::Connection>();
        gConnection->ConnectionString = ConnectionTo(gDatabasePath);
        gConnection->Open({}, {}, {}, -1);
    } catch (const vb::Error& e) {
        ReportDatabaseFailure(e.description());
    }
}

void ReportDatabaseFailure(const QString& reason)
{
    PlayWave(QStringLiteral("BOING"), win32::SND_ASYNC);
    forms::MsgBox(QStringLiteral("Error opening database '") + gDatabasePath + QStringLiteral("'.  Error: ") + reason,
                  forms::vbCritical, QStringLiteral("System Error"));
    vb::End();
}
