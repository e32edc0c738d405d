#!/usr/bin/env python3
"""Writes the hand-made seeds of the fuzzers: fuzz/corpus/hand-* (reader), fuzz/workbench_corpus/hand-*."""
import os

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
GIVEN, FREE, CLASH, SET = " 38655", " 16777215", " 16711935", " 13172680"


def lines(shape=" 0 ", layout="", cells=None, headers=None):
    out = [shape, layout] + (headers or [""] * 18)
    cells = cells or {}
    for k in range(81):
        out += list(cells.get(k, ("", FREE)))
    return out


def save(name, data, eol="\r\n"):
    if isinstance(data, list):
        data = eol.join(data) + eol
    if isinstance(data, str):
        data = data.encode("latin-1")
    with open(os.path.join(HERE, "hand-" + name), "wb") as f:
        f.write(data)


sample = {0: ("5", GIVEN), 1: ("", FREE), 2: ("3", SET), 3: ("3", CLASH), 4: ("", " 16776960")}
save("nine-sample.sdk", lines(cells=sample))
save("nine-layout-two.sdk", lines(layout=" 2 ", cells=sample))
save("four.sdk", lines(" 1 ", cells={0: ("4", GIVEN), 5: ("7", GIVEN)}))
for v in range(3):
    save(f"six-layout-{v}.sdk", lines(" 2 ", f" {v} ", cells={0: ("6", GIVEN), 7: ("1", GIVEN)}))
save("headers.sdk", lines(headers=["1", "9", "x", "12", " 4 ", "", "0", "-1"] + [""] * 10))
save("cr-only.sdk", lines(cells=sample), "\r")
save("lf-only.sdk", lines(cells=sample), "\n")
save("lf-cr.sdk", lines(cells=sample), "\n\r")
save("unterminated.sdk", "\r\n".join(lines(cells=sample)))
save("empty.sdk", b"")
save("binary.sdk", bytes(range(256)) * 4)
save("nul-lines.sdk", b"\x00\r\n" * 200)
save("one-line-10MB.sdk", "7" * 10_000_000)
save("long-cell-text.sdk", lines(cells={0: ("9" * 100_000, GIVEN)}))
save("lines-99.sdk", lines(cells=sample)[:99])
save("lines-181.sdk", lines(cells=sample)[:181])
for name, shape in [("three", " 3 "), ("minus", "-1"), ("word", "neun"), ("fraction", "1.5"),
                    ("exponent", "2e0"), ("huge", "1e999"), ("nan", "nan"), ("inf", "-inf")]:
    save(f"shape-{name}.sdk", lines(shape=shape, cells=sample))
save("layout-seven.sdk", lines(" 2 ", " 7 "))
colours = ["-1", "-16777215", "16777216", "4294967296", "1e308", "1e999", "-1e999", "38655.5",
           "3.8655E4", ".5e5", "0x96FF", "nan", "inf", "", "  ", "weiss", "38655abc", "1e-999",
           "+38655", "- 5"]
save("colours.sdk", lines(cells={k: (str(k % 10), c) for k, c in enumerate(colours)}))
texts = ["A", "0", "55", "10", " 7 ", "\t3", "ä", "-", "+5", "9" * 50]
save("texts.sdk", lines(cells={k: (t, GIVEN) for k, t in enumerate(texts)}))
save("texts-four.sdk", lines(" 1 ", cells={k: ("7", SET) for k in range(81)}))
save("bom-six.sdk", b"\xef\xbb\xbf" + "\r\n".join(lines(" 2 ", " 1 ", cells={0: ("6", GIVEN)}))
     .encode("latin-1") + b"\r\n")

# Seeds of the workbench fuzzer: files that open, on every shape, with labels, clashes, set
# digits and cells outside the smaller boards. They go into fuzz/workbench_corpus/hand-*.
HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "workbench_corpus")
os.makedirs(HERE, exist_ok=True)
PUZZLE = "000308002000040700001970080905003006037000520800500903070096100006030000400807000"
LABELS = [str(9 - k // 2) if k % 2 == 0 else str(k // 2 + 1) for k in range(18)]
nine = {k: (PUZZLE[k], GIVEN) for k in range(81) if PUZZLE[k] != "0"}
nine.update({0: ("7", SET), 1: ("5", CLASH), 2: ("", " 16776960")})
save("nine-puzzle.sdk", lines(cells=nine, headers=LABELS))
save("nine-empty.sdk", lines(layout=" 2 "))
for v in range(3):
    save(f"six-{v}.sdk", lines(" 2 ", f" {v} ", headers=LABELS,
                               cells={0: ("1", GIVEN), 8: ("2", SET), 13: ("6", CLASH),
                                      60: ("9", GIVEN), 72: ("", " 16776960")}))
save("four.sdk", lines(" 1 ", headers=LABELS,
                       cells={0: ("4", GIVEN), 1: ("4", CLASH), 10: ("2", SET), 4: ("8", FREE),
                              36: ("", " 16776960"), 80: ("3", GIVEN)}))
save("four-full.sdk", lines(" 1 ", cells={r * 9 + c: (str((r * 2 + r // 2 + c) % 4 + 1), GIVEN)
                                          for r in range(4) for c in range(4)}))
