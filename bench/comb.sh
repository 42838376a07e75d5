#!/usr/bin/env bash
# ZvComb 3 , against paste -d, - - - on the same fixed-column file of
# 80-character lines. Sizes as arguments or in SIZES (10k, 100k, 1m, 10m or
# numbers of lines; 1,000,000 by default); RUNS alternated pairs.
source "$(dirname "$0")/lib.sh"
[ -x "$BIN/ZvComb" ] || { echo "build first: make" >&2; exit 1; }
bench_sizes "$@"
echo "ZvComb 3 , against paste -d, - - -"
pair_header ZvComb paste
for n in $SIZES; do
  bench_data "$n"
  pair_row "$n" "'$BIN/ZvComb' 3 , < '$DATA' > '$WORK/comb-zvcomb.out'" \
    "paste -d, - - - < '$DATA' > '$WORK/comb-paste.out'"
  # What a program that only copies its input costs against paste, with the
  # same redirections: the part of the ratio no line combiner can go below.
  repeat=$(repeat_for "$n")
  measure_pair "${RUNS:-5}" "for i in \$(seq $repeat); do cat < '$DATA' > '$WORK/comb-cat.out'; done" \
    "for i in \$(seq $repeat); do paste -d, - - - < '$DATA' > '$WORK/comb-paste.out'; done"
  printf '%-10s a plain copy (cat) against paste: ratio %.3f\n' "$n" "$RATIO"
  if [ -n "${REF_BIN:-}" ]; then
    "$REF_BIN/ZvComb" 3 , <"$DATA" >"$WORK/comb-reference.out"
    same_bytes "$WORK/comb-zvcomb.out" "$WORK/comb-reference.out"
  fi
done
