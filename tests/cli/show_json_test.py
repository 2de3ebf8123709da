#!/usr/bin/env python3
"""show --json read back by a real JSON parser: one object a line, in the order
the files were given, file names of any bytes escaped so that the line still
parses, and settings that write takes back to give the same file.

    show_json_test.py CLI SCRATCH_DIR
"""
import json
import os
import shutil
import subprocess
import sys

cli, scratch = os.path.abspath(sys.argv[1]), os.fsencode(os.path.abspath(sys.argv[2]))
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def run(*args):
    return subprocess.run([cli, *args], cwd=scratch, capture_output=True)


def setting(obj, name):
    return obj["settings"][name]


# name (bytes, as the file system holds it) | content | what its line must say
TIMED = b"20261214072017\n1\n1\n1\n1\n2\n1\n1\n"
FIXED = b"20000101000000\n0\n4\n0\n0\n3\n0\n0\n"
cases = [
    (b"timed.bin", TIMED, lambda o: (
        o["file"] == "timed.bin" and o["clock"] == "2026-12-14T07:20:17"
        and setting(o, "video") == {"setting": "Video Resolution", "value": "2.7K",
                                    "label": "2.7 K", "japaneseLabel": "2.7 K"}
        and setting(o, "auto-off") == {"setting": "Power Auto Off", "value": "3MIN",
                                       "label": "3MIN", "japaneseLabel": "5MIN"}
        and setting(o, "set-clock")["value"] == "YES")),
    (b"fixed.bin", FIXED, lambda o: (
        o["clock"] is None
        and setting(o, "video") == {"setting": "Video Resolution", "value": "4K",
                                    "label": "4 K", "japaneseLabel": "3.2 K"}
        and setting(o, "auto-off")["japaneseLabel"] is None
        and setting(o, "set-clock")["value"] == "NO")),
    # Quotes, a backslash and non-ASCII text in a name come through JSON's own
    # escapes; control characters are shown escaped, as every message shows
    # them, so that no name can bring a terminal code along.
    ('odd "q" \\ \t\x01\nカード.bin'.encode(), FIXED,
     lambda o: o["file"] == 'odd "q" \\ \\x09\\x01\\x0Aカード.bin' and o["clock"] is None),
    # A byte that is not UTF-8: shown as the text \xE9, as every message shows it.
    (b"lat\xe9.bin", FIXED, lambda o: o["file"] == "lat\\xE9.bin" and "error" not in o),
    (b"crlf.bin", FIXED.replace(b"\n", b"\r\n"),
     lambda o: o["file"] == "crlf.bin" and o["error"].startswith(
         "crlf.bin is not a valid config file: line 1 (clock): carriage return")
     and "settings" not in o),
    (b"missing.bin", None, lambda o: o["error"].startswith("cannot read missing.bin: ")),
    (b"folder", "folder", lambda o: "a folder" in o["error"]),
]

shutil.rmtree(scratch, ignore_errors=True)
os.makedirs(scratch)
try:
    for name, content, _ in cases:
        if content == "folder":
            os.mkdir(os.path.join(scratch, name))
        elif content is not None:
            with open(os.path.join(scratch, name), "wb") as f:
                f.write(content)

    result = run("show", "--json", *[name for name, _, _ in cases])
    check(result.returncode == 1, f"status {result.returncode} with unreadable files, expected 1")
    lines = result.stdout.decode("utf-8").split("\n")
    check(lines[-1] == "", "output does not end with a line feed")
    lines = lines[:-1]
    check(len(lines) == len(cases), f"{len(lines)} lines for {len(cases)} files:\n{result.stdout!r}")
    for (name, _, expect), line in zip(cases, lines):
        try:
            obj = json.loads(line)
        except ValueError as error:
            failures.append(f"{name!r}: not JSON ({error}): {line!r}")
            continue
        try:
            ok = expect(obj)
        except (KeyError, TypeError) as error:
            ok, obj = False, f"{obj} (no {error})"
        check(ok, f"{name!r}: {obj}")
    check(result.stderr.count(b"camtune-cli: ") == 3, f"stderr: {result.stderr!r}")

    # Every file readable: status 0. Its settings, given to write, give the
    # same file back (the clock line aside, which is the moment of the write).
    for name, content in ((b"timed.bin", TIMED), (b"fixed.bin", FIXED)):
        result = run("show", "--json", name)
        check(result.returncode == 0, f"show --json {name!r}: status {result.returncode}")
        try:
            obj = json.loads(result.stdout)
        except ValueError as error:
            failures.append(f"show --json {name!r}: not JSON ({error}): {result.stdout!r}")
            continue
        args = [arg for key, value in obj["settings"].items() for arg in ("--" + key, value["value"])]
        written = run("write", "--stdout", *args).stdout
        check(written.split(b"\n")[1:] == content.split(b"\n")[1:],
              f"write {' '.join(args)} gave {written!r}, not the values of {content!r}")
        clock = written.split(b"\n")[0]
        check(clock == b"20000101000000" if obj["clock"] is None else
              (len(clock) == 14 and clock.isdigit() and clock != b"20000101000000"),
              f"{name!r}: clock line {clock!r} for clock {obj['clock']}")
finally:
    shutil.rmtree(scratch, ignore_errors=True)

for failure in failures:
    print("FAIL:", failure)
print("show --json:", "failed" if failures else f"{len(cases)} files read back")
sys.exit(1 if failures else 0)
