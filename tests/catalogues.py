#!/usr/bin/env python3
"""Fails when a catalogue is not complete: a text of the sources missing from it, an entry
whose text the sources no longer have, an unfinished or empty translation, or a translation
whose placeholders (%1, %2 ...) differ from its source's.

Usage: catalogues.py SETTINGS.json, which names lupdate, its options, the sources and the
catalogues (tests/CMakeLists.txt writes it). lupdate reads the sources into copies of the
catalogues in a temporary folder; the committed ones are never touched.
"""
import json
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

settings = json.loads(pathlib.Path(sys.argv[1]).read_text(encoding="utf-8"))
PLACEHOLDER = re.compile(r"%\d+")


def entries(path):
    """(context, source) -> (translation element) for every message of a catalogue."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found[(name, message.findtext("source"))] = message.find("translation")
    return found


problems = []
with tempfile.TemporaryDirectory() as folder:
    for catalogue in map(pathlib.Path, settings["catalogues"]):
        copy = pathlib.Path(folder) / catalogue.name
        shutil.copyfile(catalogue, copy)
        subprocess.run([settings["lupdate"], *settings["options"], "-I", settings["root"],
                        *settings["sources"], "-ts", str(copy)], check=True)
        committed = entries(catalogue)
        current = entries(copy)
        for key in sorted(current.keys() - committed.keys()):
            problems.append(f"{catalogue.name}: missing {key}")
        for key, translation in sorted(committed.items()):
            kind = translation.get("type", "") if translation is not None else "absent"
            text = translation.text or "" if translation is not None else ""
            if key not in current or kind in ("vanished", "obsolete"):
                problems.append(f"{catalogue.name}: vanished {key}")
            elif kind == "unfinished" or not text:
                problems.append(f"{catalogue.name}: unfinished {key}")
            elif sorted(PLACEHOLDER.findall(key[1])) != sorted(PLACEHOLDER.findall(text)):
                problems.append(f"{catalogue.name}: placeholders differ in {key}: {text!r}")

for problem in problems:
    print(problem)
print("FAIL" if problems else "PASS")
sys.exit(1 if problems else 0)
