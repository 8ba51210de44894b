/*
 * Holds the help frame's topic list as one constant table, in the order frmHelp adds its entries
 * to the combo box, and finds a topic by the text the combo box shows. Each row says which
 * right-hand window becomes visible, what picture and explanation are written into it, whether the
 * prompt picture shows, and what happens to the tip panel. Combo1_Click in frmHelp reads the
 * chosen row and carries all of this out.
 */
#include "Topics.h"

#include <array>

namespace help {

namespace {

// Leading blanks in an entry indent it in the list and are part of the key FindTopic matches, so
// they must stay exactly as they are. Rows naming Help1 to Help4 may carry a picture and an
// explanation, and a null one leaves that part of the page unchanged. The rows for None and Info
// carry neither, because only a help page takes them. Each row with TipAction::Show has a tip
// title that names a row of the tip table exactly. The first row, with TipAction::Leave, leaves
// the tip panel running or stopped as it was.
constexpr std::array<Topic, 33> kTopics{{
    {"Using Tintovane", Page::None, nullptr, nullptr, true, TipAction::Leave, nullptr},
    {"   Controls Overview.", Page::Help1, "main1.jpg", nullptr, false, TipAction::Hide, nullptr},
    {"   Using image files", Page::Help2, nullptr, "   Move your mouse pointer over a control.", true, TipAction::Hide,
     nullptr},
    {"       Load file.", Page::Help2, "filelist1.jpg",
     "   To load a file in the Image Viewer, Use the Drive and Folder list boxes to navigate to a specific folder on "
     "chosen drive. When you click a image file name, that image is loaded into the main viewer.",
     false, TipAction::Hide, nullptr},
    {"       Open file.", Page::Help1, "openfile.jpg",
     "   To open an image file for display in the Image Viewer, click on the file open button.", false, TipAction::Hide,
     nullptr},
    {"       Save file as.", Page::Help1, "saveas.jpg",
     "   Allows you to save a loaded image file as a .bmp,.jpeg,.gif,.tiff or .png file.", false, TipAction::Show,
     "Common Formats"},
    {"       Copy file.", Page::Help1, "copy.jpg", "   Copies image file to clipboard.", false, TipAction::Hide,
     nullptr},
    {"       Print image file.", Page::Help1, "printing.jpg", "   Prints loaded image file.", false, TipAction::Hide,
     nullptr},
    {"       Thumbnail Viewer.", Page::Help2, "thumbnailview.jpg",
     "   Thumbnail Viewer, gives a preview of image files in the selected folder on your computer, clicking on an "
     "image in the Thumbnail Viewer loads that image into the main viewer.",
     false, TipAction::Hide, nullptr},
    {"       Zoom Contol.", Page::Help2, "Scale.jpg",
     "   Image Scaler, allows you to zoom the image view in or out (5 - 500%.", false, TipAction::Hide, nullptr},
    {"   Capturing image files", Page::Help2, nullptr,
     "   Move your mouse pointer over either the capture screen,rectangle or color controls at the bottom right.", true,
     TipAction::Hide, nullptr},
    {"       Capture a rectangle.", Page::Help1, "capturerectangle.jpg",
     "   Clicking here hides this form and captures (by drawing a rectangle around chosen area)a rectangular area, "
     "which is then loaded into the Image Viewer.",
     false, TipAction::Hide, nullptr},
    {"       Capture fullscreen.", Page::Help1, "capturescreen.jpg",
     "   Clicking here hides this form and captures a full screenshot which is then loaded into the Image Viewer.",
     false, TipAction::Hide, nullptr},
    {"   Color Controls", Page::Help1, "main1.jpg", "   Move your mouse pointer over a control.", true, TipAction::Hide,
     nullptr},
    {"       H,S, & B Controls.", Page::Help1, "main1.jpg",
     "   Move your mouse pointer over an H,S or B option control.", true, TipAction::Hide, nullptr},
    {"       RGB Controls.", Page::Help1, "main1.jpg", "   Move your mouse pointer over a control in the RGB area.",
     false, TipAction::Hide, nullptr},
    {"       Brightness Control.", Page::Help1, "brightness.jpg",
     "   Allows adjustment of the brightness of the selected color.", false, TipAction::Hide, nullptr},
    {"   Capturing colors", Page::Help1, "capturecolor.jpg",
     "   Clicking here opens a small magnifier, which magnifys to the single pixel. It then captures the color you "
     "click on, either within or outside this program. This then becomes the selected color.",
     false, TipAction::Hide, nullptr},
    {"       Web safe colors.", Page::Help1, "webonly.jpg", "   Sets the Color Picker to show web safe colors only.",
     false, TipAction::Hide, nullptr},
    {"       Safe Pallette.", Page::Help3, "safe.jpg",
     "   Web safe color picker, clicking here loads web safe color choice as selected color.", false, TipAction::Show,
     "Safe Pallette"},
    {"       Custom colors.", Page::Help4, "custom1.jpg",
     "   Custom colors, after you have selected or captured a color, click a box here. Then click the add button and "
     "this color will be saved to your custom pallette",
     false, TipAction::Hide, nullptr},
    {"       Capture from screen.", Page::Help1, "capturecolor.jpg",
     "   Clicking here opens a small magnifier, which magnifys to the single pixel. It then captures the color you "
     "click on, either within or outside this program. This then becomes the selected color.",
     false, TipAction::Hide, nullptr},
    {"       Using the Picker.", Page::Help1, "main1.jpg",
     "   Main color picker, clicking on a color here displays the various color codes for selected color.", false,
     TipAction::Hide, nullptr},
    {"       System Colors.", Page::Help1, "syscolorcombo.jpg",
     "   System color picker, use this to load codes for system colors.", false, TipAction::Show, "System Colors"},
    {"       CMYK Colors.", Page::Help1, "cyan.jpg",
     "   Shows the percentage of cyan,magenta,yellow and black in the selected color.", false, TipAction::Show,
     "CMYK Color"},
    {"       QB Colors.", Page::Help1, "qbpanel.jpg",
     "   QB color panel, you may select a QuickBasic color, for use in the older programming language or Visual Basic.",
     false, TipAction::Hide, nullptr},
    {"       HTML Colors.", Page::Help1, "htmlcode.jpg", "   Shows the HTML code of the selected color.", false,
     TipAction::Show, "Html Colors"},
    {"       VB Hex Colors.", Page::Help1, "vbhexcode.jpg", "   Shows the Visual Basic Hex code of the selected color.",
     false, TipAction::Hide, nullptr},
    {"       Decimal Colors.", Page::Help1, "decimalcode.jpg", "   Shows the decimal code of the selected color.",
     false, TipAction::Show, "Decimal Code"},
    {"       Pantone Colors.", Page::Help1, "pantone.jpg", "   Use this combobox to select a Pantone color.", false,
     TipAction::Show, "Pantone Colors"},
    {"    Tray Control.", Page::Help1, "hide.jpg",
     "   Hides this program and places an icon in the system tray. Right clicking on the icon shows a popup menu.",
     false, TipAction::Hide, nullptr},
    {"    More info about color.", Page::Info, nullptr, nullptr, false, TipAction::Hide, nullptr},
    {"    View Read Me.", Page::Info, nullptr, nullptr, false, TipAction::Show, "Read Me File"},
}};

} // namespace

// The rows in list order, for frmHelp to add as combo entries. The prompt picture shows for the
// first row and for the rows whose explanation asks the reader to move the pointer over a control,
// except the RGB row.
std::span<const Topic> Topics() { return kTopics; }

// Walks the rows in order and returns the first whose entry equals text character for character,
// blanks and case included. The combo box's starting text matches no row, so it gives null.
const Topic* FindTopic(const QString& text)
{
    for (const Topic& topic : kTopics) {
        // QLatin1String reads the entry's bytes as Latin-1.
        if (text == QLatin1String(topic.entry))
            return &topic;
    }
    // Null tells Combo1_Click to do nothing.
    return nullptr;
}

} // namespace help
