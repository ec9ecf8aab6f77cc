#!/usr/bin/env bash
# fuzz/soak.sh BUILD_DIR [SECONDS]
#
# Runs every libFuzzer target of the sanitizer build BUILD_DIR for SECONDS
# (default 60) on a copy of its corpus from fuzz/corpus/, then random input
# on every dialog of the demo tour and the limit tests at full size, and
# prints one line per target: executions, new corpus units, coverage (edges
# at the end) and crashes (inputs the fuzzer wrote out as crash, leak,
# timeout or out-of-memory); for random input its actions and faults, for
# the limits the cases measured and failed, with their figures.
# Work folders, logs and crash inputs stay in BUILD_DIR/soak/.
#
# The random-input run takes QVX_SOAK_ACTIONS actions per dialog (default
# 2000) from seed QVX_SOAK_SEED (default: the current time, printed so that
# a failure replays). Exit status 1 when anything crashed or found a fault.
set -uo pipefail

if [ $# -lt 1 ]; then
    echo "usage: fuzz/soak.sh BUILD_DIR [SECONDS]" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
work=$build/soak
actions=${QVX_SOAK_ACTIONS:-2000}
seed=${QVX_SOAK_SEED:-$(date +%s)}

export QVX_TEST=1 QVX_SOURCE_DIR=$root
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# The number after "NAME:" in libFuzzer's final statistics, or "?".
stat() {
    local value
    value=$(grep -o "stat::$1: *[0-9]*" "$2" | tail -1 | grep -o '[0-9]*$')
    echo "${value:-?}"
}

# The edge coverage of the last status line ("#N DONE cov: 1234 ..."), or "?".
coverage() {
    local value
    value=$(grep -o ' cov: [0-9]*' "$1" | tail -1 | grep -o '[0-9]*$')
    echo "${value:-?}"
}

rm -rf "$work"
mkdir -p "$work"
failed=0
targets=("$build"/fuzz/fuzz_*)
if [ ! -x "${targets[0]}" ]; then
    echo "soak: no fuzz targets in $build/fuzz (a sanitizer build with clang makes them)" >&2
    exit 2
fi

echo "soak: $seconds s per fuzz target, then random input ($actions actions per dialog, seed $seed)"
printf '%-16s %12s %10s %10s %8s\n' target executions new-units coverage crashes
for target in "${targets[@]}"; do
    [ -x "$target" ] || continue
    name=$(basename "$target")
    dir=$work/$name
    mkdir -p "$dir/corpus" "$dir/crashes"
    cp -r "$root/fuzz/corpus/$name/." "$dir/corpus/" 2>/dev/null
    "$target" -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=2048 -timeout=10 \
        -artifact_prefix="$dir/crashes/" "$dir/corpus" >"$dir/log" 2>&1
    status=$?
    crashes=$(find "$dir/crashes" -type f | wc -l)
    if [ "$status" -ne 0 ] && [ "$crashes" -eq 0 ]; then
        crashes=1 # stopped without writing the input: see the log
    fi
    printf '%-16s %12s %10s %10s %8s\n' "$name" "$(stat number_of_executed_units "$dir/log")" \
        "$(stat new_units_added "$dir/log")" "$(coverage "$dir/log")" "$crashes"
    if [ "$crashes" -ne 0 ]; then
        failed=1
        echo "  $name: see $dir/log and $dir/crashes/"
    fi
done

random=$build/tests/reliability/qvxrandom
if [ -x "$random" ]; then
    "$random" --actions "$actions" --seed "$seed" >"$work/random.log" 2>&1
    status=$?
    summary=$(grep '^random input summary:' "$work/random.log")
    faults=$(echo "$summary" | grep -o '[0-9]* faults' | grep -o '[0-9]*')
    printf '%-16s %12s %10s %10s %8s\n' random-input \
        "$(echo "$summary" | grep -o '[0-9]* actions' | grep -o '[0-9]*')" - - "${faults:-?}"
    grep '^random \|FAULT' "$work/random.log" | sed 's/^/  /'
    if [ "$status" -ne 0 ]; then
        failed=1
        echo "  random input failed (exit $status): see $work/random.log;" \
            "replay: $random --actions $actions --seed $seed --only PAGE"
    fi
else
    echo "soak: $random is missing" >&2
    failed=1
fi

# The limits at full size under the sanitizers (./run test leaves the two
# heaviest out of the sanitizer build).
limits=$build/tests/reliability/reliability_tests
if [ -x "$limits" ]; then
    QVX_SOAK=1 "$limits" --gtest_filter='LimitsTest.*' >"$work/limits.log" 2>&1
    status=$?
    printf '%-16s %12s %10s %10s %8s\n' limits "$(grep -c '^limit ' "$work/limits.log")" - - \
        "$(grep -c '^\[  FAILED  \] LimitsTest' "$work/limits.log")"
    grep '^limit ' "$work/limits.log" | sed 's/^/  /'
    if [ "$status" -ne 0 ]; then
        failed=1
        echo "  limits failed: see $work/limits.log"
    fi
fi

if [ "$failed" -ne 0 ]; then
    echo "soak: FAILED"
    exit 1
fi
echo "soak: no crashes, no faults"
