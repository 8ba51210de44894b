#include "app/Database.h"

#include "app/Mod_Form.h"
#include "forms/MsgBox.h"
#include "vb/App.h"
#include "vb/Error.h"
#include "winmm/Sound.h"

QString gDatabasePath;
std::unique_ptr<ado::Connection> gConnection;

void ConnectDatabase()
{
    try {
        gDatabasePath = vb::ProgramFile(QStringLiteral("\\PantoneConv.mdb"));
        // The MDBTools driver reads the Access file; it takes no user or password.
        const QString connect = QStringLiteral("Driver={MDBTools};DBQ=") + gDatabasePath
            + QStringLiteral(";Uid=;Pwd=;");
        gConnection = std::make_unique<ado::Connection>();
        gConnection->ConnectionString = connect;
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
