#!/usr/bin/env python3
"""The translation catalogs: brings the .ts files up to date with the sources, or checks them.

--update runs lupdate over the folders of each catalog and rewrites the checked-in .ts files
(texts gone from the sources are dropped). --check runs lupdate into copies and fails on any
text of a checked language that is new, unfinished, empty, left over from old sources, or whose
%1-style markers differ from the English text's.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

# Each catalog and the folders whose texts it holds; tests/ folders are never scanned.
CATALOGS = {
    "zelvo": ["shell", "picturesets"],
    "chimebox": ["soundcontrol"],
}
MARKER = re.compile(r"%L?\d+|%n")


def source_files(root, folders):
    files = []
    for folder in folders:
        for directory, subfolders, names in os.walk(os.path.join(root, folder)):
            subfolders[:] = sorted(name for name in subfolders if name != "tests")
            files += [os.path.join(directory, name) for name in sorted(names)
                      if name.endswith((".cpp", ".h"))]
    return files


def run_lupdate(lupdate, files, ts_file, drop_obsolete):
    with tempfile.NamedTemporaryFile("w", suffix=".lst", delete=False) as listing:
        listing.write("\n".join(files) + "\n")
    try:
        command = [lupdate, "-silent", "-locations", "none", "-extensions", "cpp,h"]
        if drop_obsolete:
            command.append("-no-obsolete")
        subprocess.run(command + ["@" + listing.name, "-ts", ts_file], check=True)
    finally:
        os.unlink(listing.name)


def text_of(element):
    return "".join(element.itertext()) if element is not None else ""


def problems(ts_file):
    found = []
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = text_of(message.find("source"))
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            forms = [text_of(translation)]
            if translation is not None and message.get("numerus") == "yes":
                forms = [text_of(form) for form in translation.iter("numerusform")]
            where = "%s: %s: %r" % (os.path.basename(ts_file), name, source)
            if kind in ("vanished", "obsolete"):
                found.append(where + ": no longer in the sources")
            elif kind is not None:
                found.append(where + ": not translated")
            elif any(not form.strip() for form in forms):
                found.append(where + ": empty translation")
            elif any(sorted(MARKER.findall(form)) != sorted(MARKER.findall(source))
                     for form in forms if message.get("numerus") != "yes"):
                found.append(where + ": the markers %1, %2... differ from the English text")
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--source", required=True, help="the top of the checkout")
    parser.add_argument("--mode", choices=["check", "update"], required=True)
    parser.add_argument("--languages", nargs="+", required=True, help="as in CATALOG_LANG.ts")
    arguments = parser.parse_args()
    here = os.path.join(arguments.source, "translations")
    found = []
    with tempfile.TemporaryDirectory() as scratch:
        for catalog, folders in CATALOGS.items():
            files = source_files(arguments.source, folders)
            for language in arguments.languages:
                ts_file = os.path.join(here, "%s_%s.ts" % (catalog, language))
                if arguments.mode == "update":
                    run_lupdate(arguments.lupdate, files, ts_file, True)
                    continue
                copy = os.path.join(scratch, os.path.basename(ts_file))
                if os.path.exists(ts_file):
                    shutil.copyfile(ts_file, copy)
                else:
                    found.append("%s is missing" % ts_file)
                    continue
                run_lupdate(arguments.lupdate, files, copy, False)
                found += problems(copy)
    for problem in found:
        print(problem, file=sys.stderr)
    if found:
        print("%d text(s) need work: translate them in Qt Linguist or in the .ts files, "
              "after the update_translations target" % len(found), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
