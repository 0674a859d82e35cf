#!/usr/bin/env python3
"""Checks the English translation of the game's texts.

Runs lupdate over the sources into a copy of the translation file, as the
update_translations target would, and fails when that copy differs from the
file in the repository in what it holds (a text of the sources is missing,
or the file holds a text the sources no longer have), or when any text lacks
a finished translation, drops or adds a placeholder %1..%9, or loses the
underlined letter (&) of a menu entry or button.

Usage: uebersetzung_pruefen.py LUPDATE TS_FILE SOURCE_LIST
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def text_of(element):
    """The text of a <source> or <translation>, with lupdate's <byte value="xd"/> as \\r."""
    if element is None:
        return None
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            value = child.get("value")
            parts.append(chr(int(value[1:], 16) if value.startswith("x") else int(value)))
        parts.append(child.tail or "")
    return "".join(parts)


def messages(path):
    """(context, source, comment) -> (translation text, translation type)."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for m in context.iter("message"):
            key = (name, text_of(m.find("source")), m.findtext("comment") or "")
            tr = m.find("translation")
            found[key] = (text_of(tr), tr.get("type") if tr is not None else "missing")
    return found


def placeholders(text):
    return sorted(re.findall(r"%[1-9n]", text))


def mnemonics(text):
    return len(re.findall(r"&[^&\s]", text.replace("&&", "")))


def main():
    lupdate, ts, sources = sys.argv[1:4]
    problems = []
    committed = messages(ts)
    with tempfile.TemporaryDirectory() as tmp:
        fresh_ts = os.path.join(tmp, os.path.basename(ts))
        shutil.copy(ts, fresh_ts)
        run = subprocess.run([lupdate, "-locations", "none", "-no-obsolete", "@" + sources, "-ts", fresh_ts],
                             capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout + run.stderr)
            return 1
        fresh = messages(fresh_ts)

    for key in sorted(set(fresh) - set(committed)):
        problems.append("not in %s yet (run the update_translations target): %s %r" % (ts, key[0], key[1]))
    for key in sorted(set(committed) - set(fresh)):
        problems.append("no longer in the sources (run the update_translations target): %s %r" % (key[0], key[1]))
    for (context, source, _), (translation, kind) in sorted(committed.items()):
        where = "%s %r" % (context, source)
        if kind is not None:
            problems.append("translation %s: %s" % (kind, where))
            continue
        if not translation:
            problems.append("empty translation: %s" % where)
            continue
        if placeholders(source) != placeholders(translation):
            problems.append("placeholders %s in the source, %s in the translation: %s"
                            % (placeholders(source), placeholders(translation), where))
        if mnemonics(source) != mnemonics(translation):
            problems.append("%d underlined letters (&) in the source, %d in the translation: %s"
                            % (mnemonics(source), mnemonics(translation), where))

    for p in problems:
        print("FAIL:", p)
    if not problems:
        print("%d texts, each with a finished English translation" % len(committed))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
