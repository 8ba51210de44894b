#!/usr/bin/env python3
"""Writes the help pages' hot-spot table as a C++ include.

Usage: hotspots.py DESIGN.md OUTPUT.inc

Reads the hot-spot tables of the four help pages from the design document
(markdown): each page's section is found by its heading, each table by its
header row. The output is written aside and renamed over OUTPUT only once
it is complete.
"""

import os
import re
import sys
import tempfile

# Heading words that name each page's section, and the page it describes.
SECTIONS = [
    ("hub page", "Help1"),
    ("Safe-palette help page", "Help3"),
    ("Image-viewer help page", "Help2"),
    ("Custom-palette help page", "Help4"),
]

PAGE_NAME = {"frmHelp1": "Help1", "frmHelp2": "Help2", "frmHelp3": "Help3", "frmHelp4": "Help4"}
DASHES = {"", "—", "–", "-"}


class FormatError(Exception):
    pass


def sections(lines):
    """(page, lines) for each page's section."""
    found = []
    current = None
    for line in lines:
        if line.startswith("# "):
            current = None
            for words, page in SECTIONS:
                if line.rstrip().endswith(words):
                    current = (page, [])
                    found.append(current)
        elif current is not None:
            current[1].append(line)
    if sorted(p for p, _ in found) != sorted(p for _, p in SECTIONS):
        raise FormatError("expected one section per help page, found %s" % [p for p, _ in found])
    return found


def cells(line):
    return [c.strip() for c in line.strip().strip("|").split("|")]


def tables(lines):
    """(header cells, rows of cells) for each table in `lines`."""
    result = []
    i = 0
    while i < len(lines):
        if lines[i].startswith("|") and i + 1 < len(lines) and re.match(r"^\|[\s\-|:]+\|\s*$", lines[i + 1]):
            header = [h.lower() for h in cells(lines[i])]
            rows = []
            i += 2
            while i < len(lines) and lines[i].startswith("|"):
                rows.append(cells(lines[i]))
                i += 1
            result.append((header, rows))
        else:
            i += 1
    return result


def quoted(text):
    """The first double-quoted text, or None."""
    m = re.search(r'"([^"]*)"', text)
    return m.group(1) if m else None


def backticked(text):
    m = re.search(r"`([^`]+)`", text)
    return m.group(1) if m else None


def image_number(text):
    m = re.search(r"`Image(\d+)", text)
    if not m:
        raise FormatError("no image control in %r" % text)
    return int(m.group(1))


def rectangle(text, previous):
    if "(same)" in text:
        if previous is None:
            raise FormatError("(same) rectangle without a row before it")
        return previous
    numbers = [int(n) for n in re.findall(r"\d+", text)]
    if len(numbers) != 4:
        raise FormatError("bad rectangle %r" % text)
    return tuple(numbers)


def target_page(text):
    m = re.search(r"`(frmHelp\d)`", text)
    return PAGE_NAME[m.group(1)] if m else "None"


def tip(text):
    title = quoted(text) if text not in DASHES else None
    if title is None:
        return None, False
    return title, "timer started" in text and "not started" not in text


def covered_control(text):
    """The main window's control named first in the "covers" cell; for an
    area drawn on the window itself, the words that name it."""
    name = backticked(text)
    if name:
        return name
    if "palette boxes" in text:
        return "palette boxes"
    return text


class HotSpot:
    def __init__(self, page, number, rect, control, event, kind, picture, explanation, tip_title, starts, target,
                 tool_tip):
        self.page, self.number, self.rect, self.control = page, number, rect, control
        self.event, self.kind, self.picture, self.explanation = event, kind, picture, explanation
        self.tip_title, self.starts, self.target, self.tool_tip = tip_title, starts, target, tool_tip


def event_of(acts_on):
    if acts_on.startswith("pointer move"):
        return "Move"
    if acts_on.startswith("click"):
        return "Click"
    if acts_on.startswith("button release"):
        return "Release"
    if acts_on in DASHES:
        return "None"
    raise FormatError("unknown event %r" % acts_on)


def kind_of(text):
    if text.startswith("own page"):
        return "OwnPage"
    if text.startswith("hand-over"):
        return "HandOver"
    if text.startswith("page change") or text.startswith("page-change"):
        return "PageChange"
    if text.startswith("none"):
        return "None"
    raise FormatError("unknown kind %r" % text)


def optional(text):
    """A picture or explanation cell: the text between its outer quotes, which
    may hold quotes of its own; None for a dash."""
    if text in DASHES or text.startswith("–") or text.startswith("—"):
        return None
    m = re.match(r'^"(.*)"$', text)
    if not m:
        raise FormatError("expected a quoted text, found %r" % text)
    return m.group(1)


def read_table(page, header, rows):
    """The hot spots of one table, by the shape of its header."""
    col = {name.split(" (")[0]: i for i, name in enumerate(header)}
    spots = []
    previous = None
    first = header[0]
    if first == "hot spot":
        hand_over_table = "hub page picture" in col
        for row in rows:
            number = image_number(row[0])
            rect = rectangle(row[col["rectangle"]], previous)
            previous = rect
            covers = row[col["covers in the main window"] if "covers in the main window" in col
                         else col["over, in the main window"]]
            if "kind" in col:
                event = event_of(row[col["acts on"]])
                kind_text = row[col["kind"]]
                kind = kind_of(kind_text)
                picture = optional(row[col["page picture"]])
                explanation = optional(row[col["explanation"]])
            else:
                event = "Move"
                kind_text = ""
                kind = "HandOver" if hand_over_table else "OwnPage"
                picture = optional(row[col["hub page picture" if hand_over_table else "page picture"]])
                explanation = optional(row[col["hub page explanation" if hand_over_table else "explanation"]])
            tip_title, starts = tip(row[col["tip"]]) if "tip" in col else (None, False)
            tool_tip = quoted(kind_text) if kind == "None" else None
            spots.append(HotSpot(page, number, rect, covered_control(covers), event, kind, picture, explanation,
                                 tip_title, starts, target_page(kind_text), tool_tip))
    elif first == "control" and "action" in col:
        for row in rows:
            number = image_number(row[0])
            action = row[col["action"]]
            covers = row[col["over, in the main window"]]
            rect = rectangle(row[col["rectangle"]], None)
            if action.startswith("page-change"):
                event = "Release" if "mouse release" in row[0] else "Move"
                spots.append(HotSpot(page, number, rect, covered_control(covers), event, "PageChange", None, None,
                                     None, False, target_page(action), None))
            else:
                spots.append(HotSpot(page, number, rect, covered_control(covers), "None", "None", None, None, None,
                                     False, "None", quoted(action)))
    return spots


def hot_spots(markdown):
    spots = []
    for page, lines in sections(markdown.splitlines()):
        page_spots = []
        for header, rows in tables(lines):
            for spot in read_table(page, header, rows):
                duplicate = any(s.number == spot.number and s.event == spot.event and s.kind == spot.kind
                                for s in page_spots)
                if not duplicate:
                    page_spots.append(spot)
        if not page_spots:
            raise FormatError("no hot spots for %s" % page)
        spots.extend(page_spots)
    return spots


def cxx_string(text):
    if text is None:
        return "nullptr"
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def render(spots):
    out = ["// Generated by tools/hotspots/hotspots.py from the pages' design; do not edit.",
           "// page, image, rectangle (twips in Picture1), control of the main window, event, kind,",
           "// picture, explanation, tip title, tip starts the scroll, page shown, tool tip."]
    for s in spots:
        out.append("{Page::%s, %d, {%d, %d, %d, %d}, %s, HotEvent::%s, HotKind::%s, %s, %s, %s, %s, Page::%s, %s},"
                   % (s.page, s.number, *s.rect, cxx_string(s.control), s.event, s.kind, cxx_string(s.picture),
                      cxx_string(s.explanation), cxx_string(s.tip_title), "true" if s.starts else "false", s.target,
                      cxx_string(s.tool_tip)))
    return "\n".join(out) + "\n"


def write_whole(path, text):
    folder = os.path.dirname(os.path.abspath(path))
    fd, aside = tempfile.mkstemp(dir=folder, prefix=".hotspots-")
    try:
        with os.fdopen(fd, "w", encoding="utf-8") as f:
            f.write(text)
            f.flush()
            os.fsync(f.fileno())
        os.replace(aside, path)
    except BaseException:
        os.unlink(aside)
        raise


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: hotspots.py DESIGN.md OUTPUT.inc\n")
        return 2
    try:
        with open(argv[1], encoding="utf-8") as f:
            spots = hot_spots(f.read())
        write_whole(argv[2], render(spots))
    except (OSError, FormatError) as e:
        sys.stderr.write("hotspots.py: %s\n" % e)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
