#pragma once
// The main window: its controls and form state in one place. The public
// section is the window's interface to the rest of the program; below it each
// area's private routines and state, in a section headed by the file that
// defines them.

#include "ado/Ado.h"
#include "capture/CaptureTarget.h"
#include "colour/ColourTypes.h"
#include "colour/PickerCanvas.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/PictureBox.h"
#include "vb/Error.h"
#include "viewer/StripPictures.h"
#include "win32/Types.h"

#include <QRectF>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

// How a press on the drawing surface is read (frmChart::Mode).
enum ModeConstants : int32_t { ModePicker = 0, ModeBrowse = 1, ModeCustom = 2, ModeSafe = 3 };

// How a handler leaves the About view or the image viewer.
struct LeaveAbout {
    bool hideImage2 = true;
    bool restoreToolButton = true; // the Pallette button's resting image and the picker background
};
struct LeaveViewer {
    bool iconScrollFirst = false;
    bool showQBPaletteFirst = false;
    bool restoreToolButton = true; // the Pallette button's resting image and the picker background
};

class frmChart : public forms::Form, public PickerCanvas, private CaptureTarget {
    Q_OBJECT
    // Tests reach the window's private state through this one friend.
    friend class frmChartProbe;

public:
    // The one main window, created on first reference (loaded on first Show).
    static frmChart& Get();
    // What the load reads from the database, for OpenDatabaseAhead.
    static QStringList PantoneQueries();

    // frmChart.cpp: public operations of the window.
    QString StrRev(const QString& k) const;
    void GetHexVal(int16_t Red, int16_t Green, int16_t Blue, QString& StrHex) const;
    ColourValue GetSafeColor(int16_t Index, int16_t& r, int16_t& g, int16_t& b, QString& HexVal) const;

    // Public variables.
    int32_t Mode = ModePicker;
    std::unique_ptr<ado::Recordset> rs;

    // Picker.cpp: redraws of the picker, also run by other areas.
    void LoadMode(int32_t lMode);
    void optH_Click();
    void optS_Click();
    void optB_Click();

    // PickerMarks.cpp: what the painters draw on, and the marks of the picker.
    forms::DrawingSurface& Surface() override { return *this; }
    void DrawSelFrame() override;
    void DrawPicker();

    // Palette.cpp and Pantone.cpp: the palette view's toggle and boxes, the
    // Pantone list.
    void cmdPreset_Click();
    void DrawSafePicker(int16_t Index, bool Clear);
    void LoadPantoneCbo();

    // The controls, created in Controls.cpp; other forms and modules set and
    // read them as the forms runtime allows.
    // The colour fields and their options.
    forms::Frame* Frame2;
    forms::OptionButton *optH, *optS, *optB;
    forms::TextBox *txtH, *txtS, *txtB;
    forms::TextBox *Text1, *Text2, *Text3;
    forms::TextBox *txtCyan, *txtMagenta, *txtYellow, *txtK;
    forms::CheckBox* chkWeb;

    // The code boxes and the swatches.
    std::array<forms::TextBox*, 10> txtColor;
    forms::Label* lblSelColor; // New Color: its back colour is the current colour
    forms::Label* Label2; // Old Color
    forms::Label* lblSpyColor; // Pointer
    forms::Label* Label9;

    // System colours, QB palette, RGB scroll bars, shade bar.
    forms::ComboBox* cboSysColors;
    forms::Frame* fraQBColors;
    forms::PictureBox* picQBColors;
    forms::Label* Label8;
    forms::CheckBox* chkHex;
    std::array<forms::Label*, 3> lblBorder;
    std::array<forms::HScrollBar*, 3> hsbRGB;
    std::array<forms::TextBox*, 3> txtRGB;
    forms::HScrollBar* hsbShade;
    forms::Label *Label11, *lblLighter;

    // Pantone lookup and palette view.
    forms::ComboBox* cboPantone;
    forms::Label* lblPantone;
    forms::ComboBox* cmbPreset;
    forms::Label *Label12, *Label14;
    forms::Label* lblADDColor;

    // Tool buttons: resting image and hover image.
    forms::Image *imgADD, *cmdADD;
    forms::Image *imgExit, *cmdExit;
    forms::Image *imgPreset, *cmdPreset;
    forms::Image *imgCapture, *cmdCapture;
    forms::Image *imgHide, *cmdHide;
    forms::Image *imgPicker, *cmdPicker;
    forms::Image *imageLoad, *cmdLoad;
    forms::Image *imgSave, *cmdSave;
    forms::Image *imgCopy, *cmdCopy;
    forms::Image *imgPrint, *cmdPrint;
    forms::Image *imgRect, *cmdRect;
    forms::Image *imgHelp, *cmdHelp;

    // Image viewer.
    forms::DriveListBox* Drive;
    forms::DirListBox* Folder;
    forms::FileListBox* FileList;
    forms::CommonDialog* cd2; // Open
    forms::CommonDialog* CD1; // Save
    forms::PictureBox* Picture1; // thumbnail strip
    std::array<forms::ShapeControl*, 1> Pic2; // the thumbnail box's size
    std::array<forms::Image*, 8> picIcon;
    std::array<forms::Label*, 8> Label1;
    forms::VScrollBar* IconScroll;
    forms::Label* lblInfo;
    forms::PictureBox* Picture2; // viewport
    forms::PictureBox* Picture3;
    forms::PictureBox* NewImage;
    forms::PictureBox* Sample;
    forms::HScrollBar* ScaleBar;
    forms::HScrollBar* HMove;
    forms::VScrollBar* VMove;
    forms::Label *Label13, *ScaleMeter;

    // About view.
    forms::PictureBox *picBackBuffer, *picBuffer, *picOut;
    forms::Image *Image1, *Image2;

    forms::TimerControl* Timer1;
    forms::TimerControl* ReDrawTimer;
    forms::CheckBox* chkCapture;

    // Hidden menus popped up by the tray icon and the Help button.
    forms::Menu* mnuTray;
    forms::Menu* mnuCapture;
    forms::Menu* mnuHelp;
    // "Show Me", "Capture" > "Full Screen" / "Rectangle" / "Color", "Exit".
    forms::MenuItem* mnuTrayShow;
    forms::Menu* mnuTrayCapture;
    forms::MenuItem *mnuTrayScreen, *mnuTrayRectangle, *mnuTrayColor;
    forms::MenuItem* mnuTrayExit;
    // "Full Screen", "Rectangle", "Color".
    forms::MenuItem *mnuScreen, *mnuRectangle, *mnuColor;

    // ScreenPick.cpp: the colour of the screen pixel under the mouse pointer.
    int32_t spy_color();
    // Capture.cpp: the tray menu's capture entries.
    void mnuTrayScreen_Click();
    void mnuTrayRectangle_Click();

private:
    // mainwindow/frmChart.cpp: construction and the handlers' wiring
    frmChart();
    void ConnectHandlers();
    // A picture of the window's own design, and where it is kept.
    static QImage FormPicture(const QString& name);
    static QString FormPicturePath(const QString& name);
    template <class... Controls>
    static void SetVisibility(bool visible, Controls*... controls)
    {
        (controls->SetVisible(visible), ...);
    }

    // mainwindow/Controls.cpp: the controls, created and placed; the tool
    // buttons' resting pictures are given in their order
    struct ToolButton;
    static const ToolButton ToolButtons[];
    static std::vector<QImage> ReadToolPictures();
    // The window's picking pointer and its icon, read and painted on any thread.
    struct WindowLook;
    static WindowLook ReadWindowLook();
    void ShowWindowLook(const WindowLook& look);
    void CreateControls(std::future<std::vector<QImage>>& toolPictures);
    void CreateFieldFrame();
    void CreateCodeBoxes();
    void CreateColourControls();
    void CreatePaletteControls();
    void CreateToolButtons(const std::vector<QImage>& pictures);
    void CreateViewerControls();
    void CreateAboutControls();
    void CreateMenus();
    // The image viewer's controls, hidden outside the viewer.
    void HideViewerControls();

    // mainwindow/Load.cpp: the window's load
    void Form_Load() override;
    void RememberBrowserPlace();
    // Set at the end of the load: handlers that redraw wait for it.
    bool mLoaded = false;

    // mainwindow/Picker.cpp: picker modes, presses and drags in the field and
    // on the slider, the hot rectangles, the two swatches
    void ConnectPicker();
    void Form_MouseDown(int Button, int Shift, float X, float Y) override;
    void Form_MouseMove(int Button, int Shift, float X, float Y) override;
    void Form_MouseUp(int Button, int Shift, float X, float Y) override;
    void UpdateFromHSB();
    // Form_MouseDown's picks in the picker view, which left-button moves repeat.
    void PickInPickerView(float X, float Y);
    void PickInPicker(float x, float y);
    void PickOnSlider(float x, float y);
    void SetColorFromSliderHue(int16_t S, int16_t B);
    void RepaintFieldAfterSlider();
    void chkWeb_Click();
    void Label2_Click();
    void Label2_DblClick();
    void lblSelColor_Click();
    void WriteRGBFields(int32_t colour);
    // The marker and the slider arrows invert: drawn a second time they are
    // erased. An erase after a clear of the surface draws nothing.
    void DrawMarks();
    void EraseMarks();
    void DrawArrows();
    void EraseArrows();
    void ErasePicker();
    // The pure hue, or the colour, under the slider arrows.
    int32_t SliderPixel();
    void PaintHueField(int32_t hue);
    void PaintSaturationSlider(float H, float B);
    void PaintBrightnessSlider(float H, float S);
    bool mPickerDrag = false;
    bool mSliderDrag = false;
    // The hot rectangles around the field: pressed in the outer one.
    win32::RECT mHotOuter{};
    win32::RECT mHotInner{};
    bool mHotPressed = false;
    // An armed screen colour pick, which the next left press ends.
    bool mCapturing = false;

    // mainwindow/PickerMarks.cpp: the colour under the marker
    void ReadMarkerColor();

    // mainwindow/EntryFields.cpp: the RGB, HSB and CMYK entry fields
    void ConnectEntryFields();
    // Text1_Change and Text2_Change.
    void RGBField_Change(forms::TextBox* field);
    void Text3_Change();
    void txtK_Change();
    void txtK_Validate(bool& Cancel);
    void Field_Validate(forms::TextBox* field, int16_t maximum, const QString& message, const QString& title,
                        bool& Cancel);
    void HSBField_KeyUp(forms::TextBox* field, void (frmChart::*apply)(float), const QString& message);
    void ApplyTypedRGB(forms::TextBox* field);
    void ApplyRGBFields();
    // The H, S and B fields (their fractions dropped) and the New Color from
    // the channels, and the picker from those.
    void ApplyRGB(int16_t r, int16_t g, int16_t b);
    void ApplyHue(float h);
    void ApplySaturation(float s);
    void ApplyBrightness(float v);
    void RefuseTypedValue(forms::TextBox* field, const QString& message);
    void WriteCMYK();
    // The number the field's text begins with, 0 for none.
    static float FieldValue(const forms::TextBox* field);
    // The New Color and the R/G/B fields, in this order.
    void TakeColour(int32_t colour);
    // A key was typed into a field since its value was last applied.
    bool mTyping = false;

    // mainwindow/ColourDisplay.cpp: the colour shown in every control, the
    // code boxes and the system colours
    void ShowColor();
    void WriteColorCodes();
    int32_t FindSysColorCode(int32_t colour) const;
    void LoadSysColorNames();
    void cboSysColors_Click();
    void chkHex_Click();
    QString ChannelText(int16_t channel) const;
    void WriteChannelBoxes(int16_t r, int16_t g, int16_t b);
    int32_t mColor = 0;
    // Set while ShowColor and WriteColorCodes write the colour controls, whose
    // handlers must not show the colour back.
    bool mBusy = false;
    std::array<QString, 25> mSysColorConsts;

    // mainwindow/ChannelControls.cpp: RGB scroll bars, shade bar, channel boxes
    void ConnectChannelControls();
    void hsbRGB_Change(int16_t Index);
    void hsbRGB_Scroll(int16_t Index);
    void hsbShade_Change();
    void hsbShade_Scroll();
    void txtRGB_Change(int16_t Index);
    void txtRGB_KeyPress(int16_t Index, int& KeyAscii);
    void txtRGB_GotFocus(int16_t Index);
    void txtColor_MouseDown(int16_t Index, int Button, int Shift, float X, float Y);
    void ResetPantonePrompts();
    int16_t mLastShade = 0;
    // Set while a channel box's change writes the other controls.
    bool mChannelGuard = false;
    std::array<QString, 3> mLastChannelText;

    // mainwindow/QBPalette.cpp: the QB palette
    void DrawQBCell(int16_t i);
    void DrawQBCellDown(int16_t i);
    void DrawQBColors();
    // Draws pressed the QB cell of the colour shown, raising the one before.
    void PressQBCellOfColor();
    void picQBColors_MouseDown(int Button, int Shift, float X, float Y);
    int16_t mQBIndex = -1;

    // mainwindow/Palette.cpp: the palette view and the custom colours
    void ConnectPalette();
    void cmbPreset_Click();
    void ShowCustomPalette();
    void ShowSafePalette();
    void cmdADD_Click();
    void lblADDColor_Click();
    void PickPaletteBox(float X, float Y, int32_t mode);
    // The picker view in the checked option's mode, from any other view.
    void ReturnToPickerView();
    // The About view runs with ModeCustom but shows no palette boxes, so its
    // bare surface picks none.
    bool PaletteShown() const { return (Mode == ModeCustom || Mode == ModeSafe) && !picOut->Visible(); }
    // The palette toggle from its clearing of the surface on: to the palette
    // view from the picker view, to the picker view from any other.
    void TogglePaletteView();

    // mainwindow/Pantone.cpp: the Pantone lookup
    void cboPantone_Click();
    void ShowPantoneRecord();
    // The load's two queries of the Pantone table, read on a thread from the
    // start of the program (PantoneQueries), or else while the controls are made.
    static const QString PantoneTableQuery;
    static const QString PantoneNamesQuery;
    static void ReadPantoneAhead();

    // mainwindow/Views.cpp: the view switches; their variants follow the
    // handlers that carry them
    void LeaveAboutView(LeaveAbout how = LeaveAbout());
    void LeaveImageViewer(LeaveViewer how = LeaveViewer());
    void ShowImageViewer();
    void SetBackground(const QString& relativeName);
    // `read` gives the picture, and perhaps its ground, or raises.
    void SetBackground(const std::function<forms::Ground()>& read);

    // mainwindow/Viewer.cpp: zoom, scroll and pan
    void ConnectViewer();
    void ApplyZoom();
    void PaintViewport();
    // The zoom rule every loader runs after putting a new picture into
    // Sample and NewImage.
    void ResetZoom();
    // Sets the zoom bar's maximum; a zoom above it comes down to it.
    void LowerZoomMaximum(int maximum);
    // `picture` as the viewer's boxes show it: a transparent one over
    // NewImage's back colour.
    QImage AsShown(const QImage& picture) const;
    // Sample's picture, the `from` rectangle of it, stretched onto `to` of
    // NewImage (both in twips).
    void PaintFromSample(const QRectF& from, const QRectF& to);
    void NewImage_MouseDown(int Button, int Shift, float X, float Y);
    void NewImage_MouseMove(int Button, int Shift, float X, float Y);
    void NewImage_MouseUp(int Button, int Shift, float X, float Y);
    double mOrigW = 0;
    double mOrigH = 0;
    double mZoomW = 0;
    double mZoomH = 0;
    bool mDragging = false;
    double mDragX = 0;
    double mDragY = 0;
    // The file last given to the viewer by the Open dialog or a capture.
    QString mImageFile;

    // mainwindow/Thumbnails.cpp: the thumbnail strip and the browser lists
    void ConnectThumbnails();
    void ShowThumbnails();
    // Slot `s` shows `thumbnail`, now or as it arrives; a file that holds no
    // picture leaves the slot empty.
    void ShowThumbnail(int s, const viewer::StripPictures::Thumbnail& thumbnail);
    void LayOutStrip();
    void IconScroll_Change();
    void picIcon_Click(int16_t Index);
    void Drive_Change();
    void Folder_Change();
    void FileList_Click();
    // Puts `path`'s picture into Sample and NewImage; one that cannot be read
    // leaves NewImage fitted to the picture it holds. Returns the error. A
    // listed file is read by `nativePath`, its name as the system gives it.
    std::optional<vb::Error> LoadViewerPicture(const QString& path, const QByteArray& nativePath = {});
    // A drive or folder that cannot be read: the lists back at the last good
    // place, then the box and the cue.
    void DriveError();
    void RestoreBrowserPlace();
    int16_t mIconCount = 0;
    // The slots' pictures, decoded at the box's size, 705 x 615 twips.
    viewer::StripPictures mStripPictures{QSize(705, 615) / forms::TwipsPerPixel};
    QString mSep;
    QString mFilePath;
    // The browser's last good place, and the strip's scroll position.
    QString mLastDrive;
    QString mLastPath;
    int16_t mThumbTop = 0;

    // mainwindow/ViewerFiles.cpp: Open File, Save File, Copy and Print
    void ConnectViewerFiles();
    void cmdLoad_Click();
    void cmdSave_Click();
    void cmdCopy_Click();
    void cmdPrint_Click();
    bool ViewerHoldsPicture() const;
    // NewImage's own image, what Save writes. Raises error 481 when the box
    // has no inner area at the zoom shown.
    QImage NewImagePersistentImage() const;
    // The "BOING" cue, then the box that says there is no picture.
    void NothingTo(const QString& prompt, const QString& title);

    // mainwindow/About.cpp: the About view and its credits scroller
    void ConnectAbout();
    void mnuAbout_Click();
    void PaintBlueGradient(forms::PictureBox& box);
    void ReDrawTimer_Timer();
    void EndOfCredits();
    void Image1_MouseMove();
    void Image2_Click();
    QStringList mCredits;
    int16_t mCreditCount = 0;
    int32_t mCreditTop = 0;
    int16_t mGradW = 0;
    int16_t mGradH = 0;
    int16_t mGradY = 0;
    float mGradBlue = 0;
    float mGradStep = 0;

    // mainwindow/Help.cpp: the Help button's menu and the help frame
    void ConnectHelp();
    void cmdHelp_Click();
    void mnuHelp1_Click();
    forms::MenuItem* mnuAbout;
    forms::MenuItem* mnuHelp1;

    // mainwindow/Capture.cpp: full-screen and rectangle captures
    void ConnectCapture();
    bool CaptureFullScreen();
    void cmdCapture_Click();
    void mnuScreen_Click();
    void cmdRect_Click();
    void mnuRectangle_Click();
    // The steps the full-screen commands share; `clearFirst`: the surface is
    // cleared before the About view is left, else after.
    void RunFullScreenCommand(bool clearFirst);
    void RunRectangleCommand(LeaveAbout how);
    void PutNewImagePicture(const QImage& picture) override;
    void LoadViewerPictures(const QString& path) override;
    void PutViewerPictures(const QImage& picture) override;
    void ResetViewerZoom() override;
    void ScrollViewerHome() override;
    void ShowCapturedRectangle() override;
    void ShowWindow() override;

    // mainwindow/ScreenPick.cpp: the screen colour pick and the Pointer swatch
    void ConnectScreenPick();
    void chkCapture_Click();
    void cmdPicker_Click();
    void mnuTrayColor_Click();
    void mnuColor_Click();
    void Timer1_Timer();
    // Ends the pick at a left press at (X, Y); true when the press lies on
    // this window and goes on to pick there.
    bool EndScreenPick(float X, float Y);
    // A pick whose mouse capture could not be had ends at once.
    void AbandonScreenPick();
    void Form_Activate() override;

    // mainwindow/Tray.cpp: hiding behind the tray icon
    static std::vector<QImage> ProgramIconSizes();
    void ConnectTray();
    void cmdHide_Click();
    void Form_Resize() override;

    // mainwindow/ToolButtons.cpp: the tool buttons' and fields' hover feedback
    void ConnectToolButtons();
    void ResetHoverState();
    void Frame2_MouseMove();

    // mainwindow/Exit.cpp: the exit paths
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void cmdExit_Click();
    void mnuTrayExit_Click();
    void mnuTrayShow_Click();
    void WriteLastColor();
    // The closing step's write: a failure says so, unless the Exit button's
    // write of this exit succeeded.
    void WriteLastColorOrReport();
    bool mLastColorWritten = false;
};
