#!/usr/bin/env python3
"""Differential test: each MATLAB program and its Octave translation by quillon must print the
same bytes on standard output and end with the same status when GNU Octave runs them. A model
(.mdl, .slx) is translated to an Octave script that GNU Octave must parse; the modelling
functions the script calls need not exist, so it is not run."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

OCTAVE_FLAGS = ["--no-gui", "--norc", "--quiet", "--no-history", "--no-window-system"]


# Runs a program, then prints every variable it left: for programs that print little.
SHOW_WORKSPACE = ("%s; __names = who; for __k = 1:numel(__names), if !strcmp(__names{__k}, '__names'), "
                  "printf('%%s =\\n', __names{__k}); disp(eval(__names{__k})); end, end")


def run_octave(octave, directory, script, timeout, show_workspace):
    # Run from the script's own directory under its own name, so that both runs see the same
    # file name and the same neighbours.
    env = dict(os.environ, LC_ALL="C", TERM="dumb")
    if show_workspace:
        command = ["--eval", SHOW_WORKSPACE % os.path.splitext(script)[0]]
    else:
        command = [script]
    p = subprocess.run([octave, *OCTAVE_FLAGS, *command], cwd=directory, env=env,
                       stdin=subprocess.DEVNULL, capture_output=True, timeout=timeout)
    return p.returncode, p.stdout, p.stderr


def first_difference(a, b):
    n = min(len(a), len(b))
    i = next((k for k in range(n) if a[k] != b[k]), n)
    line = a[:i].count(b"\n") + 1
    return f"first difference at byte {i} (line {line})"


def check(quillon, octave, program, work, timeout, show_workspace):
    """Returns a list of complaint lines; empty when the two runs agree."""
    # A name Octave can call: corpus file names hold dashes.
    name = os.path.basename(program).replace("-", "_")
    src_dir = os.path.join(work, "source")
    out_dir = os.path.join(work, "translated")
    for d in (src_dir, out_dir):
        shutil.rmtree(d, ignore_errors=True)
        os.makedirs(d)
    shutil.copyfile(program, os.path.join(src_dir, name))
    target = os.path.join(out_dir, name)
    t = subprocess.run([quillon, "-tl", "octave", "-o", target, name], cwd=src_dir,
                       stdin=subprocess.DEVNULL, capture_output=True, timeout=timeout)
    if t.returncode != 0:
        return [f"quillon failed with status {t.returncode}: {t.stderr.decode(errors='replace').strip()}"]
    try:
        expected = run_octave(octave, src_dir, name, timeout, show_workspace)
        got = run_octave(octave, out_dir, name, timeout, show_workspace)
    except subprocess.TimeoutExpired:
        return [f"octave ran longer than {timeout} s"]
    problems = []
    if expected[0] != got[0]:
        problems.append(f"status: source {expected[0]}, translation {got[0]}")
    if expected[1] != got[1]:
        problems.append("standard output differs, " + first_difference(expected[1], got[1]))
    if problems:
        problems += ["--- output of the source:", expected[1].decode(errors="replace"),
                     "--- output of the translation:", got[1].decode(errors="replace"),
                     "--- errors of the translation:", got[2].decode(errors="replace"),
                     "--- translation:", open(target, "rb").read().decode(errors="replace")]
    return problems


MODEL_SUFFIXES = (".mdl", ".slx")


def check_model(quillon, octave, model, work, timeout, stdlib):
    """Returns a list of complaint lines; empty when Octave parses the model's script."""
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    name = os.path.basename(model).replace("-", "_")
    shutil.copyfile(model, os.path.join(work, name))
    # Octave reads a script file only under the extension .m.
    base = os.path.splitext(name)[0]
    script = base + ".m"
    search = ["-I", os.path.abspath(stdlib)] if stdlib else []
    t = subprocess.run([quillon, "-nw", *search, "-tl", "octave", name], cwd=work,
                       stdin=subprocess.DEVNULL, capture_output=True, timeout=timeout)
    if t.returncode != 0:
        return [f"quillon failed with status {t.returncode}: {t.stderr.decode(errors='replace').strip()}"]
    os.rename(os.path.join(work, base + ".oct"), os.path.join(work, script))
    env = dict(os.environ, LC_ALL="C", TERM="dumb")
    try:
        p = subprocess.run([octave, *OCTAVE_FLAGS, "--eval", f"__parse_file__ ('{script}')"], cwd=work,
                           env=env, stdin=subprocess.DEVNULL, capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return [f"octave ran longer than {timeout} s"]
    errors = p.stderr.decode(errors="replace")
    if p.returncode == 0 and "parse error" not in errors:
        return []
    return [f"octave does not parse the script (status {p.returncode}):", errors,
            "--- script:", open(os.path.join(work, script), "rb").read().decode(errors="replace")]


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--quillon", required=True, help="the built quillon")
    ap.add_argument("--octave", default="octave-cli", help="GNU Octave's command-line program")
    ap.add_argument("--timeout", type=float, default=120)
    ap.add_argument("--show-workspace", action="store_true",
                    help="after each program, print every variable it left")
    ap.add_argument("--stdlib", help="the directory of the standard block interface, for models")
    ap.add_argument("programs", nargs="+",
                    help="MATLAB programs that run alone in Octave, or models whose script must parse")
    a = ap.parse_args()

    octave = shutil.which(a.octave)
    if octave is None:
        print(f"octave_diff: {a.octave} not found; scripts/setup --tests installs GNU Octave", file=sys.stderr)
        return 1
    quillon = os.path.abspath(a.quillon)
    if not os.access(quillon, os.X_OK):
        print(f"octave_diff: {quillon} is not an executable", file=sys.stderr)
        return 1

    failed = []
    with tempfile.TemporaryDirectory(prefix="quillon-octave-") as work:
        for program in a.programs:
            if program.endswith(MODEL_SUFFIXES):
                problems = check_model(quillon, octave, os.path.abspath(program),
                                       os.path.join(work, "model"), a.timeout, a.stdlib)
            else:
                problems = check(quillon, octave, os.path.abspath(program), work, a.timeout,
                                 a.show_workspace)
            print(("FAIL " if problems else "ok   ") + program)
            for line in problems:
                print("    " + line.replace("\n", "\n    "))
            if problems:
                failed.append(program)
    if failed:
        print(f"{len(failed)} of {len(a.programs)} programs differ", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
