#include "CommonDialog.h"

#include "vb/Error.h"

#include <QFileDialog>
#include <QFileSystemModel>

namespace forms {

CommonDialog::CommonDialog(QWidget* owner)
    : QObject(owner)
{
}

void CommonDialog::ShowOpen() { show(false); }

void CommonDialog::ShowSave() { show(true); }

void CommonDialog::show(bool save)
{
    QFileDialog dialog(qobject_cast<QWidget*>(parent()));
    // Qt's own dialog, which the tests can drive.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setModal(true);
    if (!mDialogTitle.isEmpty())
        dialog.setWindowTitle(mDialogTitle);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (save)
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !(mFlags & cdlOFNOverwritePrompt));
    else
        dialog.setFileMode(mFlags & cdlOFNFileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = NameFilters(mFilter);
    const QList<QStringList> patterns = FilterPatterns(mFilter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // The dialog matches the patterns its texts show, and "*.*" there
        // would leave out the names without a dot: once it has set them, the
        // list is given the filter's own.
        auto* listed = dialog.findChild<QFileSystemModel*>();
        const auto matchChosen = [&filters, &patterns, listed](const QString& chosen) {
            if (const qsizetype index = filters.indexOf(chosen); listed && index >= 0)
                listed->setNameFilters(patterns[index]);
        };
        connect(&dialog, &QFileDialog::filterSelected, &dialog, matchChosen);
        const QString first = filters.value(mFilterIndex - 1, filters.first());
        dialog.selectNameFilter(first);
        matchChosen(first);
    }
    if (!mFileName.isEmpty())
        dialog.selectFile(mFileName);

    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    if (chosen)
        mFileName = dialog.selectedFiles().first();
    if (chosen && !filters.isEmpty())
        mFilterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (!chosen && mCancelError)
        vb::Raise(cdlCancel, QStringLiteral("Cancel was selected."));
}

namespace {

// "*.*" names every file, as on the platform the filters come from; Qt would
// match only the names with a dot.
QString QtPattern(const QString& pattern) { return pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern; }

struct FilterPair {
    QString description;
    QStringList patterns; // as written
};

QList<FilterPair> FilterPairs(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QList<FilterPair> pairs;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'))) {
            if (!pattern.trimmed().isEmpty())
                patterns << pattern.trimmed();
        }
        pairs << FilterPair{parts[i].trimmed(), patterns};
    }
    return pairs;
}

} // namespace

QStringList NameFilters(const QString& filter)
{
    QStringList filters;
    for (const auto& [description, patterns] : FilterPairs(filter)) {
        const QString written = patterns.join(QLatin1Char(';'));
        const QString spaced = patterns.join(QLatin1Char(' '));
        // Qt shows the patterns in the last parentheses, space-separated;
        // descriptions often show them already, either way.
        QString shown = description;
        for (const QString& group : {written, spaced}) {
            const QString parenthesised = QLatin1Char('(') + group + QLatin1Char(')');
            if (shown.endsWith(parenthesised))
                shown = shown.chopped(parenthesised.size()).trimmed();
        }
        filters << (shown + QStringLiteral(" (") + spaced + QLatin1Char(')')).trimmed();
    }
    return filters;
}

QList<QStringList> FilterPatterns(const QString& filter)
{
    QList<QStringList> patterns;
    for (const FilterPair& pair : FilterPairs(filter)) {
        QStringList matched;
        for (const QString& pattern : pair.patterns)
            matched << QtPattern(pattern);
        patterns << matched;
    }
    return patterns;
}

} // namespace forms
