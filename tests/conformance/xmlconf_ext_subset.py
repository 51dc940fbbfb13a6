#!/usr/bin/env python3
"""The external DTD files of the W3C XML conformance suite read on their own as external subsets:
every file that a valid or invalid XML 1.0 test names as its external subset must read, and each
file of the verdict table must end as the table says (a well-formed file the reader refuses, and
why; a file that is not well-formed, refused with the lexer's or the grammar's error)."""
import argparse
import os
import re
import sys

from xmlconf import run, xml10_tests

# The system literal of a document type declaration's external identifier.
DOCTYPE = re.compile(rb"<!DOCTYPE\s+[^\s\[>]+\s+(?:SYSTEM|PUBLIC\s+(?:\"[^\"]*\"|'[^']*'))\s+(\"[^\"]*\"|'[^']*')")


def document_bytes(path):
    """The document's bytes, UTF-16 ones recoded as UTF-8 so that the declaration can be found."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] in (b"\xff\xfe", b"\xfe\xff"):
        return data.decode("utf-16", errors="replace").encode("utf-8")
    return data


def external_subsets(tests):
    """Each external subset named by a test, with the kinds of the tests that name it."""
    found = {}
    for _ident, path, kind in tests:
        match = DOCTYPE.search(document_bytes(path))
        if match is None:
            continue
        literal = match.group(1)[1:-1].decode("utf-8")
        subset = os.path.normpath(os.path.join(os.path.dirname(path), literal))
        if os.path.isfile(subset):
            found.setdefault(subset, set()).add(kind)
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tool", required=True)
    parser.add_argument("--suite", required=True)
    parser.add_argument("--verdicts", required=True, help="path below xmlconf, expected last line, reason")
    parser.add_argument("--timeout", type=float, default=20)
    args = parser.parse_args()
    root = os.path.join(args.suite, "xmlconf")
    if not os.path.isdir(root):
        print(f"xmlconf: the suite is missing: {args.suite} (scripts/setup-xmlconf fetches it)")
        return 1
    subsets = external_subsets(xml10_tests(args.suite))
    expected = {path: "read" for path, kinds in subsets.items() if kinds & {"valid", "invalid"}}
    faults = []
    with open(args.verdicts, encoding="utf-8") as table:
        for line in table:
            if not line.strip() or line.startswith("#"):
                continue
            relative, verdict, _reason = line.rstrip("\n").split("\t")
            path = os.path.join(root, relative)
            if path not in subsets:
                faults.append(f"{relative}: named as an external subset by no XML 1.0 test")
            elif expected.get(path) == verdict:
                faults.append(f"{relative}: the table repeats the verdict of a well-formed file")
            expected[path] = verdict
    for path, verdict in sorted(expected.items()):
        status, output = run([args.tool, "--ext-subset", path], args.timeout, stdout_only=True)
        last = output.splitlines()[-1] if output.strip() else ""
        relative = os.path.relpath(path, root)
        if status not in (0, 1):
            faults.append(f"{relative}: status {status}: {output.strip()[-300:]}")
        elif last != verdict:
            faults.append(f"{relative}: expected {verdict!r}, got {last!r}")
    for fault in faults:
        print(fault)
    print(f"xmlconf external subsets: {len(expected)} files read, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
