#!/usr/bin/env python3
"""Writes the hints' templates of the translation files as a C++ table (hint/hint_catalogues.h).

    hint_catalogues.py OUTPUT.cpp translations/tessarim_en.ts [more .ts files...]

Each file tessarim_<language>.ts gives the catalogue of <language>: the messages of the
context "tessarim::Hint", each with its key (the disambiguation), its source text and its
translation, taken as lrelease takes them for the window's .qm: vanished and obsolete
messages and empty translations are left out, unfinished ones are kept.
"""

import os
import re
import sys
import xml.etree.ElementTree as ElementTree

CONTEXT = "tessarim::Hint"


def catalogue(path):
    """The (key, source, text) of every message of the hints' context in one .ts file."""
    messages = []
    for context in ElementTree.parse(path).getroot().iter("context"):
        if context.findtext("name") != CONTEXT:
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or message.get("numerus") == "yes":
                continue
            if translation.get("type") in ("vanished", "obsolete"):
                continue
            text = translation.text or ""
            if not text:
                continue
            messages.append((message.findtext("comment") or "", message.findtext("source") or "",
                             text))
    return sorted(messages)


def literal(text):
    """A C++ string literal of the UTF-8 bytes, every byte beyond ASCII as an octal escape."""
    out = []
    for byte in text.encode("utf-8"):
        char = chr(byte)
        if char in '"\\':
            out.append("\\" + char)
        elif 0x20 <= byte < 0x7F:
            out.append(char)
        else:
            out.append("\\%03o" % byte)
    return '"' + "".join(out) + '"'


def main(argv):
    if len(argv) < 2:
        sys.exit("usage: hint_catalogues.py OUTPUT.cpp FILE.ts...")
    output, files = argv[0], sorted(argv[1:], key=os.path.basename)
    lines = [
        "// Written by tools/hint_texts/hint_catalogues.py from the translation files; not to",
        "// be edited.",
        '#include "hint/hint_catalogues.h"',
        "",
        "namespace tessarim {",
        "namespace {",
        "",
    ]
    names = []
    for number, path in enumerate(files):
        match = re.fullmatch(r"tessarim_([A-Za-z_]+)\.ts", os.path.basename(path))
        if not match:
            sys.exit("%s: a translation file is named tessarim_<language>.ts" % path)
        entries = catalogue(path)
        name = "kCatalogue%d" % number
        names.append((match.group(1), name, len(entries)))
        if not entries:
            continue
        lines.append("constexpr HintCatalogueEntry %s[] = {" % name)
        for key, source, text in entries:
            lines.append("    {%s, %s, %s}," % (literal(key), literal(source), literal(text)))
        lines += ["};", ""]
    if names:
        lines.append("constexpr HintCatalogue kCatalogues[] = {")
        for language, name, count in names:
            entries = name if count else "{}"
            lines.append("    {%s, %s}," % (literal(language), entries))
        lines += ["};", ""]
    lines += ["}  // namespace", "", "std::span<const HintCatalogue> HintCatalogues() {"]
    lines.append("    return kCatalogues;" if names else "    return {};")
    lines += ["}", "", "}  // namespace tessarim", ""]
    with open(output, "w", encoding="utf-8") as written:
        written.write("\n".join(lines))


if __name__ == "__main__":
    main(sys.argv[1:])
