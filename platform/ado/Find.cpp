/*
 * Turns a Recordset::Find criterion text into a Criterion and tests field values against it on the
 * client. ParseCriterion checks the whole text against one pattern, maps the operator and reads
 * the literal as text or as a double, raising ErrBadArguments for anything else. Matches then
 * either matches a LIKE pattern built from the text or orders the field against the value.
 */
#include "Find.h"

#include "Ado.h"

#include "vb/Error.h"

#include <QRegularExpression>

namespace ado {

namespace {

[[noreturn]] void RaiseBadCriterion()
{
    vb::Raise(ErrBadArguments,
              QStringLiteral("Arguments are of the wrong type, are out of acceptable range, or "
                             "are in conflict with one another."));
}

// The pattern in ParseCriterion admits only the six signs and LIKE in any case, so everything that
// is not a sign here is LIKE.
Criterion::Op OperatorFrom(const QString& text)
{
    const QString op = text.toUpper();
    if (op == QLatin1String("="))
        return Criterion::Op::Equal;
    if (op == QLatin1String("<>"))
        return Criterion::Op::NotEqual;
    if (op == QLatin1String("<"))
        return Criterion::Op::Less;
    if (op == QLatin1String(">"))
        return Criterion::Op::Greater;
    if (op == QLatin1String("<="))
        return Criterion::Op::LessOrEqual;
    if (op == QLatin1String(">="))
        return Criterion::Op::GreaterOrEqual;
    return Criterion::Op::Like;
}

// A quoted literal: its text between the quotes, each doubled quote one quote.
QString Unquote(const QString& literal)
{
    // The pattern guarantees the quotes at both ends; for example 'O''Brien' gives O'Brien.
    QString text = literal.mid(1, literal.size() - 2);
    return text.replace(QLatin1String("''"), QLatin1String("'"));
}

QRegularExpression LikePattern(const QString& pattern)
{
    QString regex;
    for (QChar c : pattern) {
        // Only * and % are wildcards; every other character is escaped, so ? or _ match
        // themselves. For example "A*" becomes the anchored "A.*", matching "apple" but not
        // "banana".
        if (c == u'*' || c == u'%')
            regex += QStringLiteral(".*");
        else
            regex += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(regex), QRegularExpression::CaseInsensitiveOption);
}

// <0, 0 or >0; text compares without regard to case, numbers as numbers.
int Compare(const QVariant& field, const QVariant& value)
{
    // A field that does not convert to a number orders after the value, so "abc" meets > 5 and <>
    // 5 but not = 5.
    if (value.typeId() == QMetaType::Double) {
        bool isNumber = false;
        const double number = field.toDouble(&isNumber);
        if (!isNumber)
            return 1;
        return number < value.toDouble() ? -1 : number > value.toDouble() ? 1 : 0;
    }
    // Both sides compare as text here, so a numeric field tested against '10' orders "9" after
    // "10".
    return field.toString().compare(value.toString(), Qt::CaseInsensitive);
}

} // namespace

Criterion ParseCriterion(const QString& criteria)
{
    // Longer operators come first in the alternation, so "<=" is not read as "<" followed by "=".
    // The lazy column name leaves trailing spaces to the \s* after it.
    static const QRegularExpression shape(
        QStringLiteral("^\\s*\\[?([A-Za-z_][A-Za-z0-9_ ]*?)\\]?\\s*(<=|>=|<>|=|<|>|\\bLIKE\\b)\\s*"
                       "('(?:[^']|'')*'|[-+]?[0-9]*\\.?[0-9]+(?:[eE][-+]?[0-9]+)?)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = shape.match(criteria);
    if (!match.hasMatch())
        RaiseBadCriterion();

    Criterion criterion;
    criterion.column = match.captured(1);
    criterion.op = OperatorFrom(match.captured(2));
    const QString literal = match.captured(3);
    if (literal.startsWith(u'\''))
        criterion.value = Unquote(literal);
    else
        criterion.value = literal.toDouble();
    // LIKE needs a quoted pattern; LIKE 5 is rejected.
    if (criterion.op == Criterion::Op::Like && criterion.value.typeId() != QMetaType::QString)
        RaiseBadCriterion();
    return criterion;
}

bool Criterion::Matches(const QVariant& field) const
{
    if (!field.isValid())
        return false; // Null meets no criterion
    if (op == Op::Like)
        return LikePattern(value.toString()).match(field.toString()).hasMatch();
    const int order = Compare(field, value);
    switch (op) {
    case Op::Equal: return order == 0;
    case Op::NotEqual: return order != 0;
    case Op::Less: return order < 0;
    case Op::Greater: return order > 0;
    case Op::LessOrEqual: return order <= 0;
    case Op::GreaterOrEqual: return order >= 0;
    // Handled before the switch; listed so that every operator has a case.
    case Op::Like: break;
    }
    return false;
}

} // namespace ado
