#!/usr/bin/env bash
# ZvView against less, each started in its own 80 x 25 tmux pane under
# /usr/bin/time, on three files: 100,000 numbered lines, 30,000,000 empty
# lines and a 1 GiB file of 80-byte lines (CR LF). For each: the time until
# the first page is on the screen, the time from the key that goes to the
# last line (Ctrl+PgDn; G in less) until the last line is shown, and the
# peak memory of the whole run (first page, last page, quit).
source "$(dirname "$0")/lib.sh"
[ -x "$BIN/ZvView" ] || { echo "build first: make" >&2; exit 1; }
command -v tmux >/dev/null || { echo "bench: tmux is needed" >&2; exit 1; }
command -v less >/dev/null || { echo "bench: less is needed" >&2; exit 1; }

numbered=$WORK/view-input.txt
[ -f "$numbered" ] || awk 'BEGIN { for (i = 1; i <= 100000; i++) printf "%08d %-50s\r\n", i, "line " i }' >"$numbered"
empty=$WORK/view-empty.txt
[ -f "$empty" ] || yes $'\r' | head -n 30000000 >"$empty"
big=$WORK/view-1g.txt
[ -f "$big" ] || seq -f $'%010.0f fixed-width record text of the viewer benchmark, eighty bytes......\r' 1 13421773 >"$big"

socket=$WORK/.view-tmux.socket
conf=$WORK/.view-tmux.conf
printf 'set -g status off\nset -g default-terminal tmux-256color\nset -g escape-time 0\n' >"$conf"
pane() { tmux -u -S "$socket" "$@"; }
now() { date +%s.%N; }
seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", b - a }'; }

# wait_for_screen PATTERN: polls the pane until a row matches the extended
# regular expression PATTERN; gives up after 60 seconds.
wait_for_screen() {
  local deadline=$((SECONDS + 60))
  until pane capture-pane -p 2>/dev/null | grep -Eq -- "$1"; do
    ((SECONDS < deadline)) || { echo "bench: the screen never showed $1" >&2; pane kill-server; exit 1; }
    sleep 0.002
  done
}

# view_once COMMAND FIRST END_KEY LAST QUIT_KEY: runs COMMAND in a new pane;
# sets FIRST_S (start to FIRST on the screen), LAST_S (END_KEY to LAST on
# the screen) and PEAK_KB.
view_once() {
  local command=$1 first=$2 end_key=$3 last=$4 quit_key=$5 start shown
  rm -f "$WORK/.view-time"
  start=$(now)
  pane -f "$conf" new-session -d -x 80 -y 25 "/usr/bin/time -f %M -o '$WORK/.view-time' $command"
  wait_for_screen "$first"
  shown=$(now)
  FIRST_S=$(seconds "$start" "$shown")
  start=$(now)
  pane send-keys "$end_key"
  wait_for_screen "$last"
  LAST_S=$(seconds "$start" "$(now)")
  pane send-keys "$quit_key"
  until [ -s "$WORK/.view-time" ]; do sleep 0.01; done
  pane kill-server 2>/dev/null || true
  PEAK_KB=$(tail -1 "$WORK/.view-time")
}

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# compare NAME FILE OURS_FIRST OURS_LAST LESS_FIRST LESS_LAST: both viewers
# on FILE, alternating run by run; the patterns tell their first and last
# pages.
compare() {
  local name=$1 file=$2 ours_first=$3 ours_last=$4 less_first=$5 less_last=$6 runs=${RUNS:-3} i
  local o_first=() o_last=() o_peak=0 l_first=() l_last=() l_peak=0
  printf '%s (%d KB), median of %d:\n' "$name" "$(($(stat -c %s "$file") / 1024))" "$runs"
  for ((i = 0; i < runs; i++)); do
    view_once "'$BIN/ZvView' '$file'" "$ours_first" C-NPage "$ours_last" Escape
    o_first+=("$FIRST_S"); o_last+=("$LAST_S"); ((PEAK_KB > o_peak)) && o_peak=$PEAK_KB
    view_once "less '$file'" "$less_first" G "$less_last" q
    l_first+=("$FIRST_S"); l_last+=("$LAST_S"); ((PEAK_KB > l_peak)) && l_peak=$PEAK_KB
  done
  local of ol lf ll
  of=$(median "${o_first[@]}"); ol=$(median "${o_last[@]}")
  lf=$(median "${l_first[@]}"); ll=$(median "${l_last[@]}")
  printf '  %-8s first page %6.3f s   to the last page %6.3f s   peak %8d KB\n' ZvView "$of" "$ol" "$o_peak"
  printf '  %-8s first page %6.3f s   to the last page %6.3f s   peak %8d KB\n' less "$lf" "$ll" "$l_peak"
  printf '  ratio ZvView / less: first page %s, last page %s, peak %s\n' \
    "$(ratio "$of" "$lf")" "$(ratio "$ol" "$ll")" "$(ratio "$o_peak" "$l_peak")"
}

line1="00000001 line 1( |$)"
line100000="00100000 line 100000( |$)"
compare "100,000 numbered lines" "$numbered" "$line1" "$line100000" "$line1" "$line100000"
compare "30,000,000 empty lines" "$empty" "Ln +1 Col" "Ln 30000000 " "view-empty.txt" "\(END\)"
compare "1 GiB, 80-byte lines" "$big" "0000000001 fixed" "0013421773 fixed" "0000000001 fixed" "0013421773 fixed"
