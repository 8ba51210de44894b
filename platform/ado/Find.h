#pragma once
// The criterion of Recordset::Find, parsed and evaluated on the client.

#include <QString>
#include <QVariant>

namespace ado {

struct Criterion {
    enum class Op { Equal, NotEqual, Less, Greater, LessOrEqual, GreaterOrEqual, Like };

    QString column;
    Op op = Op::Equal;
    QVariant value; // a QString for a quoted text, a double for a number

    bool Matches(const QVariant& field) const;
};

// Parses "COLUMN op value"; raises error 3001 when the text is no criterion.
Criterion ParseCriterion(const QString& criteria);

} // namespace ado
