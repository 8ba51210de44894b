// The check a database file passes before the ODBC driver may read it.

#include "FuzzFile.h"

#include "ado/DatabaseFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ado::DatabaseFileProblem(FuzzFile(data, size, "databasefile"));
    return 0;
}
