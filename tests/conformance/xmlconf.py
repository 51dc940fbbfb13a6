#!/usr/bin/env python3
"""The W3C XML conformance suite against the XML lexer: every XML 1.0 document must end in tokens
or in one of the lexer's defined errors (sweep), and the documents of the verdict table must end
as the table says. With a reader table, the whole reader runs on every XML 1.0 document too: it
must give XML 1.0's verdict (valid and invalid documents read, not-wf ones refused, error either
way) or, for the documents of that table, the table's."""
import argparse
import concurrent.futures
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

XML_BASE = "{http://www.w3.org/XML/1998/namespace}base"
DEFINED_FAILURES = {"lexing: empty token", "Unterminated markup", "Unterminated tag",
                    "Unterminated tag attribute"}


def xml10_tests(suite):
    """(ID, path, TYPE) of the XML 1.0 tests of the flattened catalogue, fifth edition where marked."""
    catalogue = os.path.join(suite, "cleaned", "xmlconf-flattened.xml")
    root = ET.parse(catalogue).getroot()
    found = []

    def walk(node, base):
        base = os.path.join(base, node.get(XML_BASE, ""))
        if node.tag == "TEST":
            rec = node.get("RECOMMENDATION", "XML1.0")
            edition = node.get("EDITION")
            if (rec.startswith("NS") or rec == "XML1.1" or node.get("VERSION") == "1.1"
                    or (edition is not None and "5" not in edition.split())):
                return
            found.append((node.get("ID"), os.path.join(base, node.get("URI")), node.get("TYPE")))
        for child in node:
            walk(child, base)

    walk(root, os.path.join(suite, "xmlconf"))
    return found


def run(command, timeout, stdout_only=False):
    """(status, output) of the token tool; status None on a time-out."""
    try:
        done = subprocess.run(command, capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return None, ""
    if stdout_only:
        return done.returncode, done.stdout.decode("latin-1")
    return done.returncode, done.stdout.decode("latin-1") + done.stderr.decode("latin-1")


def ending(output):
    """The message of the error line, or "read"; and the first line of the token before it."""
    lines = output.splitlines()
    tokens = [l for l in lines if l.startswith("Xml_parser.")]
    last = tokens[-1] if tokens else ""
    if lines and (lines[-1].startswith("error ") or lines[-1].startswith("failure ")):
        return lines[-1].split(": ", 1)[1], last
    return "read", last


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tool", required=True)
    parser.add_argument("--suite", required=True)
    parser.add_argument("--verdicts", required=True)
    parser.add_argument("--reader-verdicts", help="the reader's exceptions to XML 1.0's verdicts")
    parser.add_argument("--timeout", type=float, default=20)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--verdicts-only", action="store_true", help="run only the documents of the table")
    args = parser.parse_args()
    if not os.path.isdir(os.path.join(args.suite, "xmlconf")):
        print(f"xmlconf: the suite is missing: {args.suite} (scripts/setup-xmlconf fetches it)")
        return 1
    faults = []
    endings = {}
    tests = xml10_tests(args.suite)
    if args.verdicts_only:
        with open(args.verdicts, encoding="utf-8") as table:
            wanted = {l.split("\t")[0] for l in table if l.strip() and not l.startswith("#")}
        tests = [t for t in tests if t[0] in wanted]
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(lambda t: run([args.tool, t[1]], args.timeout), tests))
    for (ident, _path, _type), (status, output) in zip(tests, results):
        message, last = ending(output)
        endings[ident] = (message, last, output)
        if status is None:
            faults.append(f"{ident}: time-out")
        elif status == 0 and message == "read":
            continue
        elif status == 1 and output.splitlines()[-1].startswith("error "):
            continue
        elif status == 1 and message in DEFINED_FAILURES:
            continue
        else:
            faults.append(f"{ident}: status {status}: {output.strip()[-300:]}")
    checked = 0
    with open(args.verdicts, encoding="utf-8") as table:
        for line in table:
            if not line.strip() or line.startswith("#"):
                continue
            ident, expected, after, contains, _reason = line.rstrip("\n").split("\t")
            checked += 1
            if ident not in endings:
                faults.append(f"{ident}: not among the XML 1.0 tests")
                continue
            message, last, output = endings[ident]
            if message != expected or not last.startswith(after) or contains not in output:
                faults.append(f"{ident}: expected {expected!r} after {after!r}, got {message!r} after {last!r}")
    read_by_reader = 0
    if args.reader_verdicts:
        read_by_reader = check_reader(args, tests, faults)
    for fault in faults:
        print(fault)
    print(f"xmlconf: {len(tests)} documents swept, {checked} verdicts checked, "
          f"{read_by_reader} documents through the reader, {len(faults)} faults")
    return 1 if faults else 0


def check_reader(args, tests, faults):
    """Runs the reader on every test; its verdict must be XML 1.0's, or the table's where it has one."""
    exceptions = {}
    with open(args.reader_verdicts, encoding="utf-8") as table:
        for line in table:
            if not line.strip() or line.startswith("#"):
                continue
            ident, verdict, _reason = line.rstrip("\n").split("\t")
            exceptions[ident] = verdict
    known = {t[0] for t in tests}
    faults.extend(f"{ident}: reader table: not among the XML 1.0 tests" for ident in exceptions if ident not in known)
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(lambda t: run([args.tool, "--reader", t[1]], args.timeout, stdout_only=True), tests))
    for (ident, _path, kind), (status, output) in zip(tests, results):
        last = output.splitlines()[-1] if output.strip() else ""
        if status == 0 and last == "read":
            verdict = "read"
        elif status == 1 and last.startswith("refused "):
            verdict = "refused"
        else:
            faults.append(f"{ident}: reader: status {status}: {output.strip()[-300:]}")
            continue
        if ident in exceptions:
            if verdict != exceptions[ident]:
                faults.append(f"{ident}: reader: the table says {exceptions[ident]}, got {verdict}: {last}")
            elif kind == "error" or verdict == ("refused" if kind == "not-wf" else "read"):
                faults.append(f"{ident}: reader: the table repeats XML 1.0's verdict")
        elif kind != "error" and verdict != ("refused" if kind == "not-wf" else "read"):
            faults.append(f"{ident}: reader: {kind} document {verdict}: {last}")
    return len(tests)


if __name__ == "__main__":
    sys.exit(main())
