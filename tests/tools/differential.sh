#!/usr/bin/env bash
# Differential check of two zensurex-calc builds: both run on the same
# generated argument sets, environments and files and must agree on stdout,
# stderr and exit status byte for byte. The same seed gives the same sets.
# Usage: differential.sh [--jobs N] [--utf8-arguments] OLD-zensurex-calc NEW-zensurex-calc COUNT SEED
# --jobs N: N sets at a time, for programs slow to start (under Wine).
# --utf8-arguments: no argument holds bytes that are not UTF-8, as on
# Windows, whose command line is UTF-16; the sets stay the same otherwise.
set -euo pipefail
usage() {
    echo "usage: $0 [--jobs N] [--utf8-arguments] OLD-zensurex-calc NEW-zensurex-calc COUNT SEED" >&2
    exit 2
}
jobs=1
utf8_arguments=0
while [[ ${1-} == --* ]]; do
    case $1 in
    --jobs) [[ ${2-} =~ ^[1-9][0-9]*$ ]] || usage; jobs=$2; shift 2 ;;
    --utf8-arguments) utf8_arguments=1; shift ;;
    *) usage ;;
    esac
done
if [ $# -ne 4 ] || ! [[ $3 =~ ^[0-9]+$ && $4 =~ ^[0-9]+$ ]]; then
    usage
fi
for calc in "$1" "$2"; do
    [ -x "$calc" ] || { echo "$0: $calc is no program" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The generator reads itself from the here-document; the programs' stdin is /dev/null.
python3 - "$@" "$work" "$jobs" "$utf8_arguments" <<'PYTHON'
import os
import random
import re
import shlex
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

old, new, count, seed, work = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), sys.argv[5]
jobs, utf8_arguments = int(sys.argv[6]), sys.argv[7] == "1"
rng = random.Random(seed)

BOM = b"\xef\xbb\xbf"
LOCALES = ["", "C", "POSIX", "C.UTF-8", "de_DE.UTF-8", "de_AT", "de", "deutsch", "DE_de",
           "en_US.UTF-8", "fr_FR.UTF-8"]
WHOLE_TEXTS = ["0", "1", "2", "3", "5", "6", "7", "10", "11", "12", "13", "15", "16", "20", "25", "30",
               "40", "45", "50", "51", "59", "60", "61", "99", "100", "120", "1000", "12345", "1000000",
               "2147483647", "2147483648", "-2147483648", "-2147483649", "-1", "-60", "+60", "007",
               "00000000000000000060", "5,5", "5.5", "", " 60", "60 ", "x", "1e2", "--1", "+", "-"]
GRADES = ["1", "2", "3", "4", "5", "6", "4+ ", "4- ", "4+", "4-", "1+ ", "6+ ", "1-2", "3-4", "4  ",
          " 9 ", "9", "15", "0", " 0 ", "1.0", "4.0", "4,0", "2.3", "5.0", "", " ", "äöü", "ä", "x",
          "4 +", "###"]
GRADES_TOO_LONG = ["4+  ", "äöüß", "abcd", "1.00"]


def whole_text():
    r = rng.random()
    if r < 0.3:
        return rng.choice(WHOLE_TEXTS)
    if r < 0.85:
        return str(rng.randint(1, 130))
    if r < 0.92:
        return str(rng.randint(-50, 0))
    return str(rng.randint(131, 10 ** rng.randint(3, 10)))


def number_text(value, separator, odd):
    """A cell or score as a teacher might write it: a number, or with the chance odd something else."""
    if rng.random() >= odd:
        digits = rng.choice([0, 0, 1, 1, 1, 2, 3])
        text = f"{value:.{digits}f}".replace(".", separator)
        if rng.random() < 0.1:
            text = rng.choice([" ", "  "]) + text + rng.choice(["", " "])
        return text
    return rng.choice(["", " ", "x", "-", "+", ",", ".", "1,2,3", "1.2.3", "nan", "inf", "-0", "+5",
                       "5e1", "5,0E+0", "1e5000", "1e-5000", "-1e5000", "0x10", "1 000",
                       "0.10000000000000000000001", "99999999999999999999999", "٣", "5€",
                       str(rng.randint(-10 ** 12, 10 ** 12)), "12,5 ", "\u00a012"])


def join_lines(lines, clean=False):
    """Lines with mixed or CRLF endings, with or without a final break; unless clean,
    also a lone CR (no line break) or a BOM now and then."""
    if not lines:
        return b""
    endings = [b"\n"] * 6 + [b"\r\n"] * 3 + [b"\n\n"] + ([] if clean else [b"\r"])
    crlf = rng.random() < 0.3
    data = b""
    for i, line in enumerate(lines):
        data += line
        if i + 1 < len(lines) or rng.random() < 0.8:
            data += b"\r\n" if crlf and rng.random() < 0.9 else rng.choice(endings)
    if not clean and rng.random() < 0.1:
        data = BOM + data
    return data


def table_file(points, separator):
    r = rng.random()
    if r < 0.06:
        return rng.choice([b"", b"\n", b"\r\n", BOM, b"\t", b"\t\t\n\t\n", b"\xff\xfe", b"60"])
    # Most tables are clean, in the separator of the run: they reach the calculation.
    odd = 0 if rng.random() < 0.7 else 0.1
    if odd or rng.random() < 0.1:
        separator = rng.choice([",", "."])
    # A clean table has a row for every grade of most schemes; the calculation reads as many as it has grades.
    if not odd:
        rows = rng.choice([6, 6, 11, 16, 22, 52, 60])
    elif r < 0.95:
        rows = rng.choice([1, 2, 3, 5, 6, 6, 11, 15, 16, 17, 20, 52])
    else:
        rows = rng.randint(0, 200)
    top = max(points, 1) if rng.random() < 0.8 else rng.uniform(0, 200)
    step = top / max(rows, 1)
    lines = []
    for row in range(rows):
        upper = top - row * step
        lower = max(upper - step + rng.choice([0.5, 0.5, 0.5, 0, 1, -1]), 0)
        if odd and rng.random() < 0.15:
            lower, upper = upper, lower
        von, bis = number_text(lower, separator, odd), number_text(upper, separator, odd)
        shape = rng.random() if odd else 0
        if shape < 0.85:
            line = f"{von}\t{bis}"
        elif shape < 0.9:
            line = von
        elif shape < 0.95:
            line = f"{von}\t{bis}\t{rng.choice(['', 'x', '4+'])}"
        else:
            line = rng.choice(["", "\t", "\t\t", f"\t{bis}", f"{von};{bis}"])
        lines.append(line.encode())
    return join_lines(lines, clean=not odd)


def scores_file(points):
    r = rng.random()
    if r < 0.06:
        return rng.choice([b"", b"\n", BOM, b"\r\n\r\n", b";\n\t\n", b"Name;Punkte\n", b"\xff"])
    lines = []
    if rng.random() < 0.4:
        lines.append(rng.choice([b"Name;Punkte", b"Name\tPunkte\tNote", b"Punkte", b"Name;Punkte;Note",
                                 b"\xef\xbb\xbfName;Punkte", b"Sch\xfcler;Punkte"]))
    top = max(points, 1)
    for _ in range(rng.choice([0, 1, 2, 5, 10, 25, 30, 40]) if r < 0.97 else rng.randint(100, 2000)):
        separator = rng.choice([",", "."])
        value = rng.uniform(-0.1 * top, 1.1 * top) if rng.random() < 0.3 else rng.randint(0, 2 * top) / 2
        text = number_text(value, separator, 0.1)
        name = rng.choice(["", "Anna", "Ben Müller", '"Carl"', " Dora ", "M\xfcller", "Émile", "1", "x;y"])
        raw_name = name.encode("latin-1") if name == "M\xfcller" else name.encode()
        shape = rng.random()
        if shape < 0.35:
            line = text.encode()
        elif shape < 0.65:
            line = raw_name + b";" + text.encode()
        elif shape < 0.9:
            line = raw_name + b"\t" + text.encode()
        elif shape < 0.95:
            line = raw_name + b"\t" + text.encode() + b"\t" + rng.choice([b"", b"2", b"4+"])
        else:
            line = rng.choice([b"", b" ", b";", b"\t\t", b"  ;  "])
        lines.append(line)
    return join_lines(lines)


def argument_set(folder):
    """One environment, the files it reads in its folder and the arguments, options in random order."""
    table_path = os.path.join(folder, "table")
    scores_path = os.path.join(folder, "scores")
    env = {}
    for name in ("LC_ALL", "LC_NUMERIC", "LANG"):
        if rng.random() < 0.4:
            env[name] = rng.choice(LOCALES)
    options = []
    set_locale = [env[name] for name in ("LC_ALL", "LC_NUMERIC", "LANG") if env.get(name)]
    decimal_separator = "," if set_locale and set_locale[0].startswith("de") else "."
    if rng.random() < 0.2:
        separator = rng.choice([",", "."]) if rng.random() < 0.95 else rng.choice([";", "", ",.", "comma"])
        options.append([b"--decimal-separator", separator.encode()])
        if separator in (",", "."):
            decimal_separator = separator
    points = 60
    if rng.random() < 0.8:
        text = whole_text()
        options.append([b"--points", text.encode()])
        points = int(text) if re.fullmatch(r"[+-]?\d+", text) and abs(int(text)) < 10 ** 5 else 60
    if rng.random() < 0.7:
        kind = rng.choice(["0", "1", "2", "2", "-1"]) if rng.random() < 0.97 else \
            rng.choice(["3", "-2", "x", "", "+1", "01"])
        options.append([b"--kind", kind.encode()])
    if rng.random() < 0.5:
        scheme = rng.choice(["0", "1", "2", "3", "-1"]) if rng.random() < 0.97 else rng.choice(["4", "-2", "", "a"])
        options.append([b"--scheme", scheme.encode()])
    for flag in (b"--middle-steps", b"--plus-minus", b"--one-plus", b"--six-plus"):
        if rng.random() < 0.3:
            options.append([flag])
    for option in (b"--bonus", b"--minimum"):
        if rng.random() < 0.3:
            options.append([option, whole_text().encode()])
    if rng.random() < 0.4:
        grade = rng.choice(GRADES) if rng.random() < 0.97 else rng.choice(GRADES_TOO_LONG)
        # The same two characters in UTF-8 where arguments must be UTF-8.
        odd_bytes = "\xff\xfe".encode() if utf8_arguments else b"\xff\xfe"
        options.append([b"--grade-at-half", grade.encode() if rng.random() < 0.98 else odd_bytes])
    files = {}
    source = rng.random()
    if source < 0.3 or source >= 0.98:
        files[table_path] = table_file(points, decimal_separator)
        options.append([b"--table", table_path.encode()])
        if rng.random() < 0.5:
            options.append([b"--kind", b"2"])   # maybe a second --kind: the last one counts
    if 0.3 <= source < 0.4 or source >= 0.98:
        options.append([b"--prefill", whole_text().encode()])
    if rng.random() < 0.15:
        options.append([b"--show-table"])
    if rng.random() < 0.45:
        files[scores_path] = scores_file(points)
        options.append([b"--scores", scores_path.encode()])
        if rng.random() < 0.6:
            options.append([b"--grades"])
    elif rng.random() < 0.02:
        options.append([b"--grades"])
    # Repeated options: the last one counts.
    if options and rng.random() < 0.05:
        options.insert(0, list(rng.choice(options)))
    rng.shuffle(options)
    args = [part for option in options for part in option]
    if rng.random() < 0.04:
        mistake = rng.choice(["unknown", "positional", "equals", "no-value", "table-missing",
                              "table-directory", "scores-missing", "scores-directory"])
        if mistake == "unknown":
            args.insert(rng.randint(0, len(args)),
                        rng.choice([b"--hilfe", b"--point", b"-p", b"--Points", b"--", b"-"]))
        elif mistake == "positional":
            args.append(rng.choice([b"60", b"x", b""]))
        elif mistake == "equals":
            args.append(rng.choice([b"--points=60", b"--kind=1", b"--show-table=1"]))
        elif mistake == "no-value":
            args.append(rng.choice([b"--points", b"--kind", b"--table", b"--scores", b"--grade-at-half",
                                    b"--decimal-separator", b"--prefill"]))
        else:
            what, where = mistake.split("-")
            args += [f"--{what}".encode(), (os.path.join(folder, "missing") if where == "missing" else folder).encode()]
    return env, files, args


def quote(data):
    if re.fullmatch(rb"[A-Za-z0-9_@%+=:,./-]+", data):
        return data.decode()
    if all(0x20 <= b < 0x7f for b in data):
        return shlex.quote(data.decode())
    escapes = {0x09: "\\t", 0x0a: "\\n", 0x0d: "\\r"}
    return "$'" + "".join(chr(b) if 0x20 <= b < 0x7f and b not in b"'\\" else escapes.get(b, f"\\x{b:02x}")
                          for b in data) + "'"


TIMEOUT = "timeout"


def run(program, env, args):
    try:
        done = subprocess.run([program] + args, env=env, stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
        return done.returncode, done.stdout, done.stderr
    except subprocess.TimeoutExpired:
        return TIMEOUT, b"", b""


def first_difference(name, a, b):
    a_lines, b_lines = a.split(b"\n"), b.split(b"\n")
    for i in range(max(len(a_lines), len(b_lines))):
        a_line = quote(a_lines[i]) if i < len(a_lines) else "(no line)"
        b_line = quote(b_lines[i]) if i < len(b_lines) else "(no line)"
        if a_line != b_line:
            print(f"  {name} line {i + 1}:\n    old {a_line}\n    new {b_line}")
            return


def run_both(case):
    """Both programs on one set in its own folder: the old one in a second thread."""
    folder, env, files, args = case
    os.mkdir(folder)
    for path, data in files.items():
        with open(path, "wb") as f:
            f.write(data)
    old_run = olds.submit(run, old, env, args)
    b = run(new, env, args)
    a = old_run.result()
    shutil.rmtree(folder)
    return a, b


SHOWN = 20
# The sets first, in order: the seed alone decides them, whatever runs when.
cases = []
for number in range(1, count + 1):
    folder = os.path.join(work, str(number))
    cases.append((folder,) + argument_set(folder))
olds = ThreadPoolExecutor(max_workers=jobs)
differences = 0
status_counts = {}
with_message = with_error = with_block = showing_table = 0
for number, (case, (a, b)) in enumerate(zip(cases, ThreadPoolExecutor(max_workers=jobs).map(run_both, cases)), 1):
    _, env, files, args = case
    status_counts[a[0]] = status_counts.get(a[0], 0) + 1
    with_message += b"\nMeldung: " in b"\n" + a[2]
    with_error += b"\nFehler: " in b"\n" + a[2]
    with_block += b"\nNotenspiegel\n" in a[1]
    showing_table += b"--show-table" in args
    # A hang is a fault even when both builds hang: it never counts as agreement.
    if a == b and a[0] != TIMEOUT:
        continue
    differences += 1
    if differences > SHOWN:
        continue
    command = [f"{k}={quote(v.encode())}" for k, v in env.items()] + [quote(arg) for arg in [old.encode()] + args]
    print(f"set {number}: env -i " + " ".join(command))
    for path, data in files.items():
        print(f"  {os.path.basename(path)} file: {quote(data[:400])}{' ...' if len(data) > 400 else ''}")
    if a[0] != b[0] or a[0] == TIMEOUT:
        print(f"  exit status: old {a[0]}, new {b[0]}")
    for name, i in (("stdout", 1), ("stderr", 2)):
        if a[i] != b[i]:
            first_difference(name, a[i], b[i])
if differences > SHOWN:
    print(f"... {differences - SHOWN} more differences not shown")
print("old program: " + ", ".join(f"exit {k}: {v}" for k, v in sorted(status_counts.items(), key=str))
      + f"; Meldung: {with_message}, Fehler: {with_error}, class block: {with_block}, --show-table: {showing_table}")
print(f"{count} sets, {differences} differences")
sys.exit(1 if differences else 0)
PYTHON
