// The Pantone lookup: the list of names, the choice and the record display.

#include "mainwindow/frmChart.h"

#include "app/Database.h"
#include "app/Mod_Form.h"
#include "forms/MsgBox.h"
#include "vb/Error.h"
#include "winmm/Sound.h"

#include <utility>

namespace {

constexpr int32_t ErrInvalidUseOfNull = 94;

// A name as a list item: like a text parameter of the language, a record
// without a name cannot be one.
QString NameText(const QVariant& value)
{
    if (!value.isValid())
        vb::Raise(ErrInvalidUseOfNull, QStringLiteral("Invalid use of Null"));
    return value.toString();
}

// A quoted text literal of Find's criteria: every quote doubled.
QString Quoted(QString text)
{
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

} // namespace

const QString frmChart::PantoneTableQuery = QStringLiteral("SELECT * FROM tblPantoneConvTable");
const QString frmChart::PantoneNamesQuery = QStringLiteral("Select PANTONENAM from tblPantoneConvTable");

QStringList frmChart::PantoneQueries() { return {PantoneTableQuery, PantoneNamesQuery}; }

void frmChart::ReadPantoneAhead()
{
    if (gConnection)
        gConnection->ReadAhead(PantoneQueries());
}

void frmChart::LoadPantoneCbo()
{
    // The names go into the list in one change; those read before a failure
    // are listed before it is told.
    QStringList read;
    try {
        ado::Recordset names;
        names.Open(PantoneNamesQuery, *gConnection, ado::adOpenForwardOnly, ado::adLockReadOnly, ado::adCmdText);
        while (!names.EndOfFile()) {
            read << NameText(names.Fields(QStringLiteral("Pantonenam")));
            names.MoveNext();
        }
        cboPantone->AddItems(std::exchange(read, {}));
        names.Close();
    } catch (const vb::Error& e) {
        cboPantone->AddItems(read);
        forms::MsgBox(QStringLiteral("Error loading Pantone combo box!\r\n") + QString::number(e.number())
                          + QStringLiteral(" - ") + e.description(),
                      forms::vbOKOnly, QStringLiteral("Tintovane"));
        PlayWave(QStringLiteral("BOING"), win32::SND_ASYNC);
    }
}

void frmChart::cboPantone_Click()
{
    if (picOut->Visible())
        LeaveAboutView(LeaveAbout{.hideImage2 = false, .restoreToolButton = true});
    if (Picture2->Visible())
        LeaveImageViewer();
    Cls();
    ReturnToPickerView();
    vb::ResumeNext trap;
    trap([this] { rs->MoveFirst(); });
    trap([this] { rs->Find(QStringLiteral("PANTONENAM = ") + Quoted(cboPantone->Text()), 0); });
    ShowPantoneRecord();
}

void frmChart::ShowPantoneRecord()
{
    // A record that is not there fails each read; the fields keep their texts.
    vb::ResumeNext trap;
    trap([this] { Text1->SetText(rs->Fields(QStringLiteral("R")).toString()); });
    trap([this] { Text2->SetText(rs->Fields(QStringLiteral("G")).toString()); });
    trap([this] { Text3->SetText(rs->Fields(QStringLiteral("B")).toString()); });
    trap([this] { ApplyRGBFields(); });
    // Last, so the name stands where applying the colour reset the prompts.
    trap([this] { lblPantone->SetCaption(rs->Fields(QStringLiteral("PantoneNam")).toString()); });
}
