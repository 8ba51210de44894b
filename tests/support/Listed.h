#pragma once
// What a list holds, read as a user reads it.

#include <QAbstractItemModel>
#include <QStringList>

// Whether `part` holds items of `whole` only, in the same order.
inline bool InOrderWithin(const QStringList& part, const QStringList& whole)
{
    qsizetype at = 0;
    for (const QString& item : part) {
        while (at < whole.size() && whole[at] != item)
            ++at;
        if (at++ == whole.size())
            return false;
    }
    return true;
}

// The names an item view shows under its root, such as a file dialog's folder.
template <class ItemView>
QStringList NamesListed(const ItemView& view)
{
    QStringList names;
    const QModelIndex folder = view.rootIndex();
    for (int row = 0; row < view.model()->rowCount(folder); ++row)
        names << view.model()->index(row, 0, folder).data().toString();
    return names;
}
