#!/usr/bin/env bash
# ZvSort against sort (LC_ALL=C), side by side in one run, the commands of
# each round one after the other (A B C A B C ...), on the key columns 1-10:
#  - 32,767 lines (the engine's quicksort): 79 characters in items of 80
#    bytes and 254 characters in items of 256 bytes, against
#    sort --parallel=1; each measured run sorts REPEAT times so that the
#    timer's hundredths resolve it. The keys are unique, so both give the
#    same bytes, which is checked.
#  - 100,000, 1,000,000 and 10,000,000 lines of 80 characters (the stable
#    external sort, record size 256) against sort -s --parallel=1 and
#    sort -s with its default threads; the outputs are compared.
# Prints each command's median time and peak memory, and the median of the
# per-round ratios ZvSort / sort. SIZES picks the large sizes, RUNS the rounds.
source "$(dirname "$0")/lib.sh"
[ -x "$BIN/ZvSort" ] || { echo "build first: make" >&2; exit 1; }
runs=${RUNS:-5}
repeat=${REPEAT:-20}
sizes=${SIZES:-"100000 1000000 10000000"}
cd "$WORK"  # the work files go to the current directory

# round LABEL... then commands in CMDS: runs each command once per round,
# in turn, and keeps its times (TIMES_k) and its peak (PEAK_k).
run_rounds() {
  local rounds=$1 count=${#CMDS[@]} r k secs kb
  for ((k = 0; k < count; k++)); do eval "TIMES_$k=()"; eval "PEAK_$k=0"; done
  for ((r = 0; r < rounds; r++)); do
    for ((k = 0; k < count; k++)); do
      /usr/bin/time -f '%e %M' -o "$WORK/.time" sh -c "${CMDS[$k]}" >/dev/null
      read -r secs kb <"$WORK/.time"
      eval "TIMES_$k+=($secs)"
      eval "((kb > PEAK_$k)) && PEAK_$k=$kb" || true
    done
  done
}

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# The median over the rounds of TIMES_a[r] / TIMES_b[r].
median_ratio() {
  local a=$1 b=$2 r ratios=()
  eval "local ta=(\"\${TIMES_$a[@]}\") tb=(\"\${TIMES_$b[@]}\")"
  for ((r = 0; r < ${#ta[@]}; r++)); do ratios+=("$(ratio "${ta[$r]}" "${tb[$r]}")"); done
  median "${ratios[@]}"
}

report() {
  local k=$1 label=$2
  eval "local t=(\"\${TIMES_$k[@]}\") peak=\$PEAK_$k"
  printf '  %-34s median %7.3f s   peak %8d KB\n' "$label" "$(median "${t[@]}")" "$peak"
}

for width in 79 254; do
  data=sort-input-$width.txt
  if [ ! -f "$data" ]; then
    awk -v width="$width" 'BEGIN { srand(7); for (i = 0; i < 32767; i++) {
        line = sprintf("%08d%02d", int(rand() * 100000000), i % 100)
        while (length(line) < width) line = line sprintf("%c", 97 + int(rand() * 26))
        printf "%s\r\n", line } }' >"$data"
  fi
  record=80 tool=sort; [ "$width" = 254 ] && record=256 tool=sort256
  "$BIN/../test-bin/bench_directives" "$tool" "$data" "sort-zvsort-$width.out" "sort-$width.srt"
  CMDS=("for i in \$(seq $repeat); do '$BIN/ZvSort' 'sort-$width.srt' >/dev/null; done"
        "for i in \$(seq $repeat); do sort --parallel=1 -t '|' -k1.1,1.10 '$data' > 'sort-sort-$width.out'; done")
  run_rounds "$runs"
  echo "32,767 lines of $width characters, $repeat sorts a run:"
  report 0 "ZvSort (record size $record)"
  report 1 "sort --parallel=1"
  cmp -s "sort-zvsort-$width.out" "sort-sort-$width.out" || { echo "  outputs differ" >&2; exit 1; }
  echo "  ratio ZvSort / sort --parallel=1: $(median_ratio 0 1)"
done

for lines in $sizes; do
  data=sort-input-$lines.txt
  if [ ! -f "$data" ]; then
    # A key of ten digits, then 70 characters cut from a random text.
    awk -v n="$lines" 'BEGIN { srand(11); for (i = 0; i < 4096; i++) text = text sprintf("%c", 97 + int(rand() * 26))
      for (i = 0; i < n; i++) printf "%08d%02d%s\r\n", int(rand() * 100000000), i % 100, substr(text, 1 + int(rand() * 4000), 70) }' >"$data"
  fi
  "$BIN/../test-bin/bench_directives" sort256 "$data" "sort-zvsort-$lines.out" "sort-$lines.srt"
  rounds=$runs; [ "$lines" -ge 10000000 ] && rounds=${RUNS:-3}
  CMDS=("'$BIN/ZvSort' 'sort-$lines.srt'"
        "sort -s --parallel=1 -t '|' -k1.1,1.10 '$data' > 'sort-sort-$lines.out'"
        "sort -s -t '|' -k1.1,1.10 '$data' > 'sort-sort-$lines.out'")
  run_rounds "$rounds"
  echo "$lines lines of 80 characters:"
  report 0 "ZvSort (record size 256)"
  report 1 "sort -s --parallel=1"
  report 2 "sort -s"
  cmp -s "sort-zvsort-$lines.out" "sort-sort-$lines.out" || { echo "  outputs differ" >&2; exit 1; }
  echo "  ratio ZvSort / sort -s --parallel=1: $(median_ratio 0 1)   ZvSort / sort -s: $(median_ratio 0 2)"
done
