// Recordset::Find's criterion: parsed, then matched against fields of each kind.

#include "ado/Find.h"
#include "vb/Error.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString criteria = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        // A parse error ends the run quietly. A criterion that parses is matched against a text, a
        // number, an empty QVariant and the input itself, and only a vb::Error from either step is
        // caught.
        const ado::Criterion criterion = ado::ParseCriterion(criteria);
        for (const QVariant& field :
             {QVariant(QStringLiteral("PANTONE 186 C")), QVariant(186.0), QVariant(), QVariant(criteria)})
            criterion.Matches(field);
    } catch (const vb::Error&) {
    }
    return 0;
}
