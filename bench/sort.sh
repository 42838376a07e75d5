#!/usr/bin/env bash
# ZvSort against sort on 32,767 lines: 79 characters in items of 80 bytes,
# and 254 characters in items of 256 bytes. Both sort on columns 1-10, byte
# order (LC_ALL=C), without sort's -s; the keys are unique, so both give the
# same bytes, which is checked. Each measured run sorts REPEAT times, so that
# the timer's hundredths resolve it.
source "$(dirname "$0")/lib.sh"
[ -x "$BIN/ZvSort" ] || { echo "build first: make" >&2; exit 1; }
runs=${RUNS:-5}
repeat=${REPEAT:-20}
cd "$WORK"  # the work file goes to the current directory

for width in 79 254; do
  data=sort-input-$width.txt
  if [ ! -f "$data" ]; then
    awk -v width="$width" 'BEGIN { srand(7); for (i = 0; i < 32767; i++) {
        line = sprintf("%08d%02d", int(rand() * 100000000), i % 100)
        while (length(line) < width) line = line sprintf("%c", 97 + int(rand() * 26))
        printf "%s\r\n", line } }' >"$data"
  fi
  tool=sort; [ "$width" = 254 ] && tool=sort256
  "$BIN/../test-bin/bench_directives" "$tool" "$data" "sort-zvsort-$width.out" "sort-$width.srt"
  echo "32,767 lines of $width characters:"
  measure "  ZvSort (record size $([ "$width" = 79 ] && echo 80 || echo 256))" "$runs" \
    "for i in \$(seq $repeat); do '$BIN/ZvSort' 'sort-$width.srt' >/dev/null; done"
  ours=$MEDIAN ours_peak=$PEAK
  measure "  sort -k1.1,1.10" "$runs" \
    "for i in \$(seq $repeat); do sort -t '|' -k1.1,1.10 '$data' > 'sort-sort-$width.out'; done"
  theirs=$MEDIAN theirs_peak=$PEAK
  cmp -s "sort-zvsort-$width.out" "sort-sort-$width.out" || { echo "  outputs differ" >&2; exit 1; }
  echo "  ratio ZvSort / sort: $(ratio "$ours" "$theirs")   peak ZvSort ${ours_peak} KB, sort ${theirs_peak} KB"
done
