#include "CommonDialog.h"

#include "vb/Error.h"

#include <QFileDialog>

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
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(mFilterIndex - 1, filters.first()));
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

// "*.*" names every file, as on the platform the filters come from; Qt's
// dialog would list only the names with a dot.
QString QtPattern(const QString& pattern) { return pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern; }

} // namespace

QStringList NameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& written = parts[i + 1];
        QStringList patterns;
        for (const QString& pattern : written.split(QLatin1Char(';'))) {
            if (!pattern.trimmed().isEmpty())
                patterns << pattern.trimmed();
        }
        const QString spaced = patterns.join(QLatin1Char(' '));
        for (QString& pattern : patterns)
            pattern = QtPattern(pattern);
        const QString read = patterns.join(QLatin1Char(' '));
        // Qt reads the patterns from the last parentheses, space-separated;
        // descriptions often show them already, as written or as Qt wants.
        QString description = parts[i].trimmed();
        for (const QString& shown : {written, spaced, read}) {
            const QString group = QLatin1Char('(') + shown + QLatin1Char(')');
            if (description.endsWith(group))
                description = description.chopped(group.size()).trimmed();
        }
        filters << (description + QStringLiteral(" (") + read + QLatin1Char(')')).trimmed();
    }
    return filters;
}

} // namespace forms
