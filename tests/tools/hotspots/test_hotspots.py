"""The hot-spot table generator: the tables' shapes it reads, the values of
each column, and a failed run that leaves the old output as it was."""

import os
import subprocess
import sys
import tempfile
import unittest

TOOL = sys.argv.pop(1) if len(sys.argv) > 1 else "tools/hotspots/hotspots.py"

HUB = """# Chapter 1: Help pages, hot spots and the hub page

| hot spot | rectangle | covers in the main window | acts on | kind | page picture | explanation | tip |
|---|---|---|---|---|---|---|---|
| `Image3` | 60, 1980, 1455 × 1395 | file list `FileList` | pointer move | own page | "filelist.jpg" | "   Filelist box, the "Add" word." | — |
| `Image3` | (same) | file list `FileList` | button release (`Image3_MouseUp`, any button) | page change: unloads the hub page, shows `frmHelp2` | — | — | — |
| `Image11` | 1500, 300, 3015 × 2955 | picker field | pointer move | own page | "main1.jpg" | "   Main." | — |
| `Image38` | 5820, 1800, 1095 × 255 | HTML code box `txtColor(4)` | pointer move | own page | "htmlcode.jpg" | "   HTML." | "Html Colors", timer not started |
| `Image49` | 6120, 4260, 375 × 315 | "Pallette" tool button (`imgPreset`, `cmdPreset`) | pointer move | page change: hides the hub page, shows `frmHelp3` | — | — | "Safe Pallette", timer started |
| `Image52` | 7320, 4260, 375 × 315 | "Exit" tool button (`imgExit`, `cmdExit`) | — | none; tool tip "Exits the program" | — | — | — |
| `Image53` | 5820, 2880, 1155 × 255 | Delphi code box `txtColor(8)` | click (`Image53_Click`) | own page | "delphicode.jpg" | "   Delphi color code." | — |
"""

OTHERS = """# Chapter 2: Safe-palette help page

| hot spot | rectangle | covers in the main window | acts on | kind | page picture | explanation | tip |
|---|---|---|---|---|---|---|---|
| `Image23` | 5820, 3240, 1155 × 255 | Java code box `txtColor(9)` | pointer move | hand-over | "javacode.jpg" | "   Java color code." | — |

# Chapter 3: Image-viewer help page

| control | what it is | place, size | settings |
|---|---|---|---|
| `Picture1` | picture box | (0, 0), 10815 × 4695 | none |

| hot spot | rectangle (left, top, width × height) | over, in the main window | hub page picture | hub page explanation | tip |
|---|---|---|---|---|---|
| `Image11` | 60, 3480, 1455 × 255 | system colour list `cboSysColors` | – (none written) | – (none written) | "System Colors", timer started |

| control | rectangle (left, top, width × height) | over, in the main window | action |
|---|---|---|---|
| `Image49` | 6120, 4260, 375 × 315 | "Pallette" tool button (`imgPreset`, `cmdPreset`) | page-change hot spot to `frmHelp3` |
| `Image8` | 5520, 360, 135 × 2595 | thumbnail scroll bar `IconScroll` | none |

# Chapter 4: Custom-palette help page

| hot spot | rectangle (left, top, width × height) | over, in the main window | page picture | explanation |
|---|---|---|---|---|
| `Image11` | 1500, 300, 3315 × 2955 | the palette boxes of the custom palette, on the drawing surface | "custom1.jpg" | "   Custom." |

| control | rectangle (left, top, width × height) | over, in the main window | action |
|---|---|---|---|
| `Image3` (mouse release) | 60, 1980, 1455 × 1395 | file list `FileList` | page-change hot spot to `frmHelp2` |

# Chapter 5: Something else
"""

EXPECTED = [
    '{Page::Help1, 3, {60, 1980, 1455, 1395}, "FileList", HotEvent::Move, HotKind::OwnPage, "filelist.jpg", '
    '"   Filelist box, the \\"Add\\" word.", nullptr, false, Page::None, nullptr},',
    '{Page::Help1, 3, {60, 1980, 1455, 1395}, "FileList", HotEvent::Release, HotKind::PageChange, nullptr, nullptr, '
    'nullptr, false, Page::Help2, nullptr},',
    '{Page::Help1, 11, {1500, 300, 3015, 2955}, "picker field", HotEvent::Move, HotKind::OwnPage, "main1.jpg", '
    '"   Main.", nullptr, false, Page::None, nullptr},',
    '{Page::Help1, 38, {5820, 1800, 1095, 255}, "txtColor(4)", HotEvent::Move, HotKind::OwnPage, "htmlcode.jpg", '
    '"   HTML.", "Html Colors", false, Page::None, nullptr},',
    '{Page::Help1, 49, {6120, 4260, 375, 315}, "imgPreset", HotEvent::Move, HotKind::PageChange, nullptr, nullptr, '
    '"Safe Pallette", true, Page::Help3, nullptr},',
    '{Page::Help1, 52, {7320, 4260, 375, 315}, "imgExit", HotEvent::None, HotKind::None, nullptr, nullptr, nullptr, '
    'false, Page::None, "Exits the program"},',
    '{Page::Help1, 53, {5820, 2880, 1155, 255}, "txtColor(8)", HotEvent::Click, HotKind::OwnPage, "delphicode.jpg", '
    '"   Delphi color code.", nullptr, false, Page::None, nullptr},',
    '{Page::Help3, 23, {5820, 3240, 1155, 255}, "txtColor(9)", HotEvent::Move, HotKind::HandOver, "javacode.jpg", '
    '"   Java color code.", nullptr, false, Page::None, nullptr},',
    '{Page::Help2, 11, {60, 3480, 1455, 255}, "cboSysColors", HotEvent::Move, HotKind::HandOver, nullptr, nullptr, '
    '"System Colors", true, Page::None, nullptr},',
    '{Page::Help2, 49, {6120, 4260, 375, 315}, "imgPreset", HotEvent::Move, HotKind::PageChange, nullptr, nullptr, '
    'nullptr, false, Page::Help3, nullptr},',
    '{Page::Help2, 8, {5520, 360, 135, 2595}, "IconScroll", HotEvent::None, HotKind::None, nullptr, nullptr, nullptr, '
    'false, Page::None, nullptr},',
    '{Page::Help4, 11, {1500, 300, 3315, 2955}, "palette boxes", HotEvent::Move, HotKind::OwnPage, "custom1.jpg", '
    '"   Custom.", nullptr, false, Page::None, nullptr},',
    '{Page::Help4, 3, {60, 1980, 1455, 1395}, "FileList", HotEvent::Release, HotKind::PageChange, nullptr, nullptr, '
    'nullptr, false, Page::Help2, nullptr},',
]


class HotSpotsTool(unittest.TestCase):
    def run_tool(self, markdown, output):
        source = os.path.join(self.folder.name, "design.md")
        with open(source, "w", encoding="utf-8") as f:
            f.write(markdown)
        return subprocess.run([sys.executable, TOOL, source, output], capture_output=True, text=True)

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.output = os.path.join(self.folder.name, "HotSpots.inc")

    def tearDown(self):
        self.folder.cleanup()

    def test_every_table_shape_and_column(self):
        result = self.run_tool(HUB + OTHERS, self.output)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(self.output, encoding="utf-8") as f:
            rows = [line.rstrip("\n") for line in f if line.startswith("{")]
        self.assertEqual(rows, EXPECTED)

    def test_a_missing_page_fails_and_keeps_the_old_output(self):
        with open(self.output, "w", encoding="utf-8") as f:
            f.write("old\n")
        result = self.run_tool(HUB, self.output)
        self.assertEqual(result.returncode, 1)
        self.assertIn("one section per help page", result.stderr)
        with open(self.output, encoding="utf-8") as f:
            self.assertEqual(f.read(), "old\n")
        self.assertEqual(sorted(os.listdir(self.folder.name)), ["HotSpots.inc", "design.md"])

    def test_a_bad_rectangle_is_named(self):
        broken = (HUB + OTHERS).replace("5820, 2880, 1155 × 255", "5820, 2880 × 255")
        result = self.run_tool(broken, self.output)
        self.assertEqual(result.returncode, 1)
        self.assertIn("bad rectangle", result.stderr)
        self.assertFalse(os.path.exists(self.output))


if __name__ == "__main__":
    unittest.main()
