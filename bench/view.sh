#!/usr/bin/env bash
# ZvView against less on a 100,000-line file, each started in its own
# 80 x 25 tmux pane: the time until the first page is on the screen (for
# less +G, the last page: it reads the whole file as ZvView does), and
# ZvView's peak memory while it shows the file.
source "$(dirname "$0")/lib.sh"
[ -x "$BIN/ZvView" ] || { echo "build first: make" >&2; exit 1; }
command -v tmux >/dev/null || { echo "bench: tmux is needed" >&2; exit 1; }
command -v less >/dev/null || { echo "bench: less is needed" >&2; exit 1; }

data=$WORK/view-input.txt
[ -f "$data" ] || awk 'BEGIN { for (i = 1; i <= 100000; i++) printf "%08d %-50s\r\n", i, "line " i }' >"$data"
socket=$WORK/.view-tmux.socket
conf=$WORK/.view-tmux.conf
printf 'set -g status off\nset -g default-terminal tmux-256color\nset -g escape-time 0\n' >"$conf"
pane() { tmux -u -S "$socket" "$@"; }

# wait_for_screen PATTERN: polls the pane until a row matches the extended
# regular expression PATTERN; gives up after 30 seconds.
wait_for_screen() {
  local deadline=$((SECONDS + 30))
  until pane capture-pane -p 2>/dev/null | grep -Eq -- "$1"; do
    ((SECONDS < deadline)) || { echo "bench: the screen never showed $1" >&2; pane kill-server; exit 1; }
    sleep 0.002
  done
}

# shown_after PATTERN COMMAND: seconds from starting COMMAND in a new pane
# until PATTERN is on its screen; sets SHOWN.
shown_after() {
  local pattern=$1 command=$2 start end
  start=$(date +%s.%N)
  pane -f "$conf" new-session -d -x 80 -y 25 "$command"
  wait_for_screen "$pattern"
  end=$(date +%s.%N)
  pane kill-server 2>/dev/null || true
  SHOWN=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
}

# median_shown LABEL RUNS PATTERN COMMAND: the median of RUNS; sets MEDIAN.
median_shown() {
  local label=$1 runs=$2 pattern=$3 command=$4 times=() i
  for ((i = 0; i < runs; i++)); do
    shown_after "$pattern" "$command"
    times+=("$SHOWN")
  done
  MEDIAN=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  printf '%-40s median %6.3f s to the screen\n' "$label" "$MEDIAN"
}

runs=${RUNS:-5}
median_shown "ZvView (whole file loaded)" "$runs" "00000001 line 1( |$)" "'$BIN/ZvView' '$data'"
ours=$MEDIAN
median_shown "less (first page)" "$runs" "00000001 line 1( |$)" "less '$data'"
first=$MEDIAN
median_shown "less +G (last page)" "$runs" "00100000 line 100000( |$)" "less +G '$data'"
whole=$MEDIAN
echo "ratio ZvView / less: $(ratio "$ours" "$first")"
echo "ratio ZvView / less +G: $(ratio "$ours" "$whole")"

# Peak memory: ZvView shows the file under /usr/bin/time and ends on Esc.
rm -f "$WORK/.view-time"
pane -f "$conf" new-session -d -x 80 -y 25 "/usr/bin/time -f %M -o '$WORK/.view-time' '$BIN/ZvView' '$data'"
wait_for_screen "00000001 line 1( |$)"
pane send-keys Escape
until [ -s "$WORK/.view-time" ]; do sleep 0.01; done
pane kill-server 2>/dev/null || true
printf 'ZvView peak while showing the file: %d KB (file %d KB)\n' "$(tail -1 "$WORK/.view-time")" "$(($(stat -c %s "$data") / 1024))"
