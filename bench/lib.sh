# Shared helpers for the benchmark scripts: source this file.
#   measure LABEL RUNS COMMAND...   runs COMMAND RUNS times (through sh -c when
#                                   it is one string) and sets MEDIAN (seconds)
#                                   and PEAK (max resident KB over the runs)
#   ratio A B                       prints A / B with three decimals
#   measure_pair RUNS OURS PEER     runs the two commands in turn, OURS PEER
#                                   OURS PEER ..., RUNS pairs after one warm-up
#                                   pair, and sets RATIO (median of the pair by
#                                   pair ratios), MEDIAN_OURS, MEDIAN_PEER
#                                   (seconds) and PEAK_OURS, PEAK_PEER (KB)
#   bench_data                      makes the shared 1,000,000-line fixed-column
#                                   file once and sets DATA to its path
# Output and input redirections belong inside a single-string COMMAND.
set -eu
export LC_ALL=C
BENCH_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ROOT_DIR=$(dirname "$BENCH_DIR")
BIN=${BIN:-$ROOT_DIR/build/bin}
WORK=${WORK:-$ROOT_DIR/bench/out}
mkdir -p "$WORK"

if [ ! -x /usr/bin/time ]; then
  echo "bench: /usr/bin/time is needed (apt-get install time)" >&2
  exit 1
fi

measure() {
  local label=$1 runs=$2
  shift 2
  local times=() peak=0 i
  for ((i = 0; i < runs; i++)); do
    /usr/bin/time -f '%e %M' -o "$WORK/.time" sh -c "$*" >/dev/null
    read -r secs kb <"$WORK/.time"
    times+=("$secs")
    ((kb > peak)) && peak=$kb
  done
  MEDIAN=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  PEAK=$peak
  printf '%-40s median %6.3f s   peak %8d KB\n' "$label" "$MEDIAN" "$PEAK"
}

# One run of a command: sets SECS (wall clock, microseconds resolved) and KB.
timed_run() {
  local start=$EPOCHREALTIME
  /usr/bin/time -f '%M' -o "$WORK/.time" sh -c "$1" >/dev/null
  SECS=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.6f", b - a }')
  KB=$(tail -n 1 "$WORK/.time")
}

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

measure_pair() {
  local runs=$1 ours=$2 peer=$3 i
  local ours_times=() peer_times=() ratios=()
  PEAK_OURS=0 PEAK_PEER=0
  timed_run "$ours"
  timed_run "$peer"
  for ((i = 0; i < runs; i++)); do
    timed_run "$ours"
    ours_times+=("$SECS")
    ((KB > PEAK_OURS)) && PEAK_OURS=$KB
    local ours_secs=$SECS
    timed_run "$peer"
    peer_times+=("$SECS")
    ((KB > PEAK_PEER)) && PEAK_PEER=$KB
    ratios+=("$(ratio "$ours_secs" "$SECS")")
  done
  MEDIAN_OURS=$(median "${ours_times[@]}")
  MEDIAN_PEER=$(median "${peer_times[@]}")
  RATIO=$(median "${ratios[@]}")
}

ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0) b = 0.001; printf "%.3f\n", a / b }'
}

# Columns 1-8 number, 10-29 name, 31-45 city, 47-55 amount, 57-59 "XYZ",
# 61-80 a note: 80 characters and CR LF. bench_data [LINES] makes the file of
# LINES lines (1,000,000 when not given) once and sets DATA to its path.
bench_data() {
  local n=${1:-1000000}
  DATA=$WORK/cut-input-$n.txt
  if [ ! -f "$DATA" ]; then
    awk -v n="$n" 'BEGIN { srand(1); for (i = 0; i < n; i++)
      printf "%08d %-20s %-15s %9.2f %s %-20s\r\n", i, "name" int(rand() * 9999), "city" int(rand() * 99),
        rand() * 100000, "XYZ", "note" int(rand() * 99999) }' >"$DATA"
  fi
}

# Runs of equal keys in columns 1-8, three lines a run on average; 80
# characters and CR LF. runs_data LINES makes the file once and sets DATA.
runs_data() {
  local n=$1
  DATA=$WORK/runs-input-$n.txt
  if [ ! -f "$DATA" ]; then
    awk -v n="$n" 'BEGIN { srand(2); key = 0; for (i = 0; i < n; i++) {
      if (rand() < 0.34) key++
      printf "%08d %-20s %-15s %9.2f %-24s\r\n", key, "name" int(rand() * 9999), "city" int(rand() * 99),
        rand() * 100000, "note" int(rand() * 99999) } }' >"$DATA"
  fi
}

# For the streaming tools' scripts, which run at several sizes:
#   bench_sizes [SIZE ...]          sets SIZES from the arguments, else from
#                                   the SIZES variable, else 1000000; a size
#                                   is a number of lines or 10k, 100k, 1m, 10m
#   pair_header OURS PEER           prints the column heads of pair_row
#   pair_row LINES OURS PEER        times the two commands with measure_pair,
#                                   each run repeated so that a small size
#                                   still runs about a second (REPEAT to set),
#                                   and prints lines, the median seconds of
#                                   one command each, the ratio and the peaks
#   same_bytes A B                  warns when two output files differ
#   reference_check TOOL KIND INPUT OUTPUT
#                                   with REF_BIN=<another build's bin>, runs
#                                   that build's TOOL on INPUT and warns when
#                                   its output differs from OUTPUT
bench_sizes() {
  local size sizes=("$@")
  [ ${#sizes[@]} -gt 0 ] || read -r -a sizes <<<"${SIZES:-1000000}"
  SIZES=
  for size in "${sizes[@]}"; do
    case $size in
      *[kK]) size=$((${size%[kK]} * 1000)) ;;
      *[mM]) size=$((${size%[mM]} * 1000000)) ;;
    esac
    [[ $size =~ ^[1-9][0-9]*$ ]] || { echo "bench: a size is a number of lines, or 10k, 100k, 1m, 10m" >&2; exit 1; }
    SIZES="$SIZES $size"
  done
}

pair_header() {
  printf '%-10s %10s %10s %7s %12s %12s\n' lines "$1 s" "$2 s" ratio "$1 KB" "$2 KB"
}

# How many times a command runs in one measured run at LINES lines, so that
# a small size still runs about a second (REPEAT to set).
repeat_for() { echo "${REPEAT:-$(( $1 < 1000000 ? 1000000 / $1 : 1 ))}"; }

pair_row() {
  local n=$1 repeat
  repeat=$(repeat_for "$n")
  measure_pair "${RUNS:-5}" "for i in \$(seq $repeat); do $2; done" "for i in \$(seq $repeat); do $3; done"
  printf '%-10s %10.4f %10.4f %7.3f %12d %12d\n' "$n" \
    "$(awk -v t="$MEDIAN_OURS" -v r="$repeat" 'BEGIN { print t / r }')" \
    "$(awk -v t="$MEDIAN_PEER" -v r="$repeat" 'BEGIN { print t / r }')" "$RATIO" "$PEAK_OURS" "$PEAK_PEER"
}

same_bytes() {
  cmp -s "$1" "$2" || echo "bench: $(basename "$1") and $(basename "$2") differ" >&2
}

reference_check() {
  [ -n "${REF_BIN:-}" ] || return 0
  local tool=$1 kind=$2 input=$3 output=$4
  "$BIN/../test-bin/bench_directives" "$kind" "$input" "$WORK/reference.out" "$WORK/reference.dir"
  "$REF_BIN/$tool" "$WORK/reference.dir" >/dev/null
  cmp -s "$output" "$WORK/reference.out" || echo "bench: $tool's output differs from $REF_BIN/$tool" >&2
}
