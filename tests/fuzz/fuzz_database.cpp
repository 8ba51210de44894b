// The database as the program reads it: the file check, then the ODBC driver
// in the database reader, opened ahead with the main window's two queries and
// their rows read. Whatever the driver does with the file, the program gets
// the rows or an error with a description.

#include "FuzzFile.h"

#include "ado/Ado.h"
#include "vb/Error.h"

#include <cstdlib>
#include <functional>

namespace {

void Read(ado::Connection& connection, const QString& source)
{
    ado::Recordset rs;
    rs.Open(source, connection);
    for (; !rs.EndOfFile(); rs.MoveNext())
        rs.Fields(QStringLiteral("PANTONENAM"));
}

void Trap(const std::function<void()>& action)
{
    try {
        action();
    } catch (const vb::Error& e) {
        if (e.description().isEmpty())
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString connect = QStringLiteral("Driver={MDBTools};DBQ=") + FuzzFile(data, size, "database")
        + QStringLiteral(";Uid=;Pwd=;");
    const QStringList queries{QStringLiteral("SELECT * FROM tblPantoneConvTable"),
                              QStringLiteral("Select PANTONENAM from tblPantoneConvTable")};
    ado::Connection connection;
    connection.OpenAhead(connect, queries);
    Trap([&] {
        connection.Open(connect);
        for (const QString& source : queries)
            Trap([&] { Read(connection, source); });
    });
    return 0;
}
