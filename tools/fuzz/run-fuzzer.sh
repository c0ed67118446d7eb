#!/usr/bin/env bash
# Runs one fuzz target: every seed and fixture once, then RUNS new inputs
# grown from them, each at most MAX_LEN bytes and 10 seconds. A crash, a
# sanitizer report, a leak or a hang fails the run and leaves the input that
# did it in the current folder (crash-*, timeout-*, leak-*).
#   run-fuzzer.sh TARGET RUNS MAX_LEN FIXTURE_DIR [SEED_FILE...] [-- LIBFUZZER_FLAGS...]
set -euo pipefail
target=$1 runs=$2 max_len=$3 fixtures=$4
shift 4
seeds=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do seeds+=("$1"); shift; done
[ "${1:-}" = "--" ] && shift
corpus="$(mktemp -d "${TMPDIR:-/tmp}/telura-fuzz-XXXXXX")"
trap 'rm -rf "$corpus"' EXIT
[ -d "$fixtures" ] && cp "$fixtures"/* "$corpus"/ 2>/dev/null || true
for seed in "${seeds[@]}"; do cp "$seed" "$corpus/seed-$(basename "$seed")"; done
[ -n "$(ls -A "$corpus")" ] || printf '\n' > "$corpus/empty-line"
# A fixed seed makes the test's inputs the same in every run; more, and new,
# inputs: see "Fuzzing" in the README.
exec "$target" -runs="$runs" -max_len="$max_len" -timeout=10 -seed="${TELURA_FUZZ_SEED:-1}" \
     -print_final_stats=1 "$@" "$corpus"
