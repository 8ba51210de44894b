#pragma once
// A common dialog control: the open and save file dialogs. Not a widget; its
// dialogs are modal over the owner.

#include <QObject>
#include <QString>
#include <QStringList>

namespace forms {

enum FileOpenConstants : int {
    cdlOFNOverwritePrompt = 0x2,
    cdlOFNHideReadOnly = 0x4,
    cdlOFNFileMustExist = 0x1000,
};

// The error a cancelled dialog raises when CancelError is set.
constexpr int cdlCancel = 32755;

class CommonDialog : public QObject {
    Q_OBJECT

public:
    // `owner` (the form) deletes the control with itself.
    explicit CommonDialog(QWidget* owner);

    // Description and pattern pairs, all separated by "|":
    // "Bitmap (*.bmp)|*.bmp|Pictures|*.bmp;*.jpg".
    QString Filter() const { return mFilter; }
    void SetFilter(const QString& filter) { mFilter = filter; }
    // The pair shown first, from 1; after a dialog, the one the user chose.
    int FilterIndex() const { return mFilterIndex; }
    void SetFilterIndex(int index) { mFilterIndex = index; }
    // Of the cdlOFN flags, OverwritePrompt (save) and FileMustExist (open)
    // take effect; Qt's dialog has no read-only box to hide.
    int Flags() const { return mFlags; }
    void SetFlags(int flags) { mFlags = flags; }
    // The name the dialog starts with; after it, the full path chosen. A
    // cancel leaves the name as it was.
    QString FileName() const { return mFileName; }
    void SetFileName(const QString& name) { mFileName = name; }
    // Empty: the dialog's own title.
    QString DialogTitle() const { return mDialogTitle; }
    void SetDialogTitle(const QString& title) { mDialogTitle = title; }
    // True: a cancelled dialog raises error cdlCancel.
    bool CancelError() const { return mCancelError; }
    void SetCancelError(bool raise) { mCancelError = raise; }

    void ShowOpen();
    void ShowSave();

private:
    void show(bool save);

    QString mFilter;
    int mFilterIndex = 1;
    int mFlags = 0;
    QString mFileName;
    QString mDialogTitle;
    bool mCancelError = false;
};

// Filter's pairs as the dialog shows them, "Description (*.a *.b)".
QStringList NameFilters(const QString& filter);
// The patterns of each pair as the dialog matches names with them.
QList<QStringList> FilterPatterns(const QString& filter);

} // namespace forms
