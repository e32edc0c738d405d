#!/usr/bin/env bash
# Timed runs of tavo-cli beside qqwing in the same run: generation, counting solutions,
# counting with the window's counters, and memory over a million input lines.
#
#   bench/cli_vs_qqwing.sh [build dir, default build/release]
#
# qqwing (Debian package "qqwing") is needed only here: apt-get install -y qqwing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
cli=$build/cli/tavo-cli
bench=$build/bench/engine_bench
command -v qqwing >/dev/null || { echo "qqwing fehlt: apt-get install -y qqwing" >&2; exit 2; }
[ -x "$cli" ] || { echo "$cli fehlt: cmake --build $build --target tavo-cli" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now() { date +%s.%N; }
# Seconds of the fastest of $1 runs of the rest of the line (output discarded).
best_of() {
    local runs=$1 best="" t0 t1 t
    shift
    for _ in $(seq "$runs"); do
        t0=$(now)
        "$@" >/dev/null
        t1=$(now)
        t=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.6f", b - a }')
        if [ -z "$best" ] || awk -v t="$t" -v b="$best" 'BEGIN { exit !(t < b) }'; then best=$t; fi
    done
    echo "$best"
}
# Processor seconds (user + system) of the fastest of $1 runs: the machine is shared, and
# processor time is what engine_bench reports too.
cpu_of() {
    local runs=$1 best="" t
    shift
    for _ in $(seq "$runs"); do
        /usr/bin/time -o "$work/cpu.txt" -f "%U %S" "$@" >/dev/null 2>&1
        t=$(awk '{ printf "%.3f", $1 + $2 }' "$work/cpu.txt")
        if [ -z "$best" ] || awk -v t="$t" -v b="$best" 'BEGIN { exit !(t < b) }'; then best=$t; fi
    done
    echo "$best"
}
rate() { awk -v n="$1" -v s="$2" 'BEGIN { printf "%.0f", n / s }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

echo "== generate: minimal 9x9 puzzles"
qq_n=1000
cli_n=5000
qq_s=$(best_of 1 qqwing --generate "$qq_n" --one-line)
all_s=$(best_of 1 "$cli" generate --count "$cli_n" --seed 1)
one_s=$(best_of 1 "$cli" generate --count "$cli_n" --seed 1 --jobs 1)
two_s=$(best_of 1 "$cli" generate --count "$cli_n" --seed 1 --jobs 2)
qq_rate=$(rate "$qq_n" "$qq_s")
all_rate=$(rate "$cli_n" "$all_s")
one_rate=$(rate "$cli_n" "$one_s")
two_rate=$(rate "$cli_n" "$two_s")
echo "qqwing --generate:              $qq_rate Rätsel/s"
echo "tavo-cli generate (alle Kerne): $all_rate Rätsel/s  = $(ratio "$all_rate" "$qq_rate") x qqwing"
echo "tavo-cli generate --jobs 1:     $one_rate Rätsel/s"
echo "tavo-cli generate --jobs 2:     $two_rate Rätsel/s  = $(ratio "$two_rate" "$one_rate") x --jobs 1"

echo "== count --fast over qqwing's 1000 one-line puzzles"
qqwing --generate 1000 --one-line >"$work/qq1000.txt"
qq_solve=$(best_of 5 sh -c "qqwing --solve --count-solutions <'$work/qq1000.txt'")
cli_fast=$(best_of 5 "$cli" count --fast "$work/qq1000.txt")
echo "Laufzeit qqwing --solve --count-solutions: ${qq_solve} s"
echo "Laufzeit tavo-cli count --fast:            ${cli_fast} s  = $(ratio "$qq_solve" "$cli_fast") x schneller"
qq_cpu=$(cpu_of 5 sh -c "qqwing --solve --count-solutions <'$work/qq1000.txt'")
cli_cpu=$(cpu_of 5 "$cli" count --fast "$work/qq1000.txt")
echo "Prozessorzeit qqwing:            ${qq_cpu} s"
echo "Prozessorzeit tavo-cli --fast:   ${cli_cpu} s  = $(ratio "$qq_cpu" "$cli_cpu") x schneller"
"$cli" count --fast "$work/qq1000.txt" | sort | uniq -c | sed 's/^/  Lösungen: /'

echo "== count with the window's counters"
puzzle=000308002000040700001970080905003006037000520800500903070096100006030000400807000
for _ in $(seq 200); do echo "$puzzle"; done >"$work/same200.txt"
count_s=$(cpu_of 3 "$cli" count "$work/same200.txt")
tests=$("$cli" count "$work/same200.txt" | awk '{ s += $3 } END { print s }')
echo "tavo-cli count: $(rate "$tests" "$count_s") getestete Ziffern/s Prozessorzeit ($tests in ${count_s} s)"
"$cli" count --order minimal "$work/qq1000.txt" >/dev/null
qq_count_s=$(cpu_of 3 "$cli" count --order minimal "$work/qq1000.txt")
qq_tests=$("$cli" count --order minimal "$work/qq1000.txt" | awk '{ s += $3 } END { print s }')
echo "tavo-cli count --order minimal (qqwing-Datei): $(rate "$qq_tests" "$qq_count_s") getestete Ziffern/s"
if [ -x "$bench" ]; then
    "$bench" --benchmark_filter=BM_CountPuzzleRowwise --benchmark_repetitions=3 \
        --benchmark_report_aggregates_only=true 2>/dev/null |
        awk '/_median/ { for (i = 1; i <= NF; i++) if ($i ~ /tested_digits_per_s=/) print "engine_bench:   " $i }'
fi

echo "== memory over a million input lines (count --fast)"
for _ in $(seq 1000); do cat "$work/qq1000.txt"; done >"$work/million.txt"
/usr/bin/time -v "$cli" count --fast "$work/million.txt" 2>"$work/time.txt" >/dev/null
awk -F': ' '/Maximum resident set size/ { printf "höchster Speicher: %.1f MB\n", $2 / 1024 }
            /Elapsed \(wall clock\)/ { print "Laufzeit: " $2 }' "$work/time.txt"
head -n 100000 "$work/million.txt" >"$work/hundredk.txt"
/usr/bin/time -v "$cli" count --order minimal "$work/hundredk.txt" 2>"$work/time.txt" >/dev/null
awk -F': ' '/Maximum resident set size/ { printf "höchster Speicher (count --order minimal, 100000 Zeilen): %.1f MB\n", $2 / 1024 }
            /Elapsed \(wall clock\)/ { print "Laufzeit: " $2 }' "$work/time.txt"
