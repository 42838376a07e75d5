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

# Columns 1-8 number, 10-29 name, 31-45 city, 47-55 amount, 57-59 "XYZ"; CR LF.
bench_data() {
  DATA=$WORK/cut-input.txt
  if [ ! -f "$DATA" ]; then
    awk 'BEGIN { srand(1); for (i = 0; i < 1000000; i++)
      printf "%08d %-20s %-15s %9.2f %s\r\n", i, "name" int(rand() * 9999), "city" int(rand() * 99), rand() * 100000, "XYZ" }' >"$DATA"
  fi
}
