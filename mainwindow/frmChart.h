#pragma once
// The main window: its controls and form state in one place. Its handlers are
// defined in the folder of the area that owns them.

#include "ado/Ado.h"
#include "colour/ColourTypes.h"
#include "forms/Form.h"

#include <QString>
#include <memory>

// How a press on the drawing surface is read (frmChart::Mode).
enum ModeConstants : int32_t { ModePicker = 0, ModeBrowse = 1, ModeCustom = 2, ModeSafe = 3 };

class frmChart : public forms::Form {
    Q_OBJECT

public:
    // The one main window, created on first reference (loaded on first Show).
    static frmChart& Get();

    // Public operations of the window.
    QString StrRev(const QString& k) const;
    void GetHexVal(int16_t Red, int16_t Green, int16_t Blue, QString& StrHex) const;
    ColourValue GetSafeColor(int16_t Index, int16_t& r, int16_t& g, int16_t& b, QString& HexVal) const;

    // Public variables.
    int32_t Mode = ModePicker;
    std::unique_ptr<ado::Recordset> rs;

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    frmChart();
};
