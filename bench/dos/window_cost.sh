#!/usr/bin/env bash
# Whole-process cost of muxlab's window on a private X server, for one or more muxlab builds in
# turn (so that a before and an after are measured side by side in one run):
#   bench/dos/window_cost.sh [-s WIDTHxHEIGHT] MUXLAB_BINARY...
# For each binary: the title sweep (CPU of the program and of the X server over 10 s, and the frames
# sent: X requests written, one per present), then the menu waiting for a key (wake-ups of all the
# program's threads, CPU of the program and of the X server over 10 s). The screen size sets the
# window's scale: 1600x1200 gives 2, 2600x2000 gives 4.
set -eu
size=1600x1200
[ "${1:-}" = -s ] && { size=$2; shift 2; }
. "$(dirname "$0")/../private_x.sh" "$size"
tasks() { ls -d /proc/$1/task/* 2>/dev/null; }
# CPU time in ns of a process, all its threads.
cpu() { local s=0 t; for t in $(tasks $1); do s=$((s + $(cut -d' ' -f1 $t/schedstat))); done; echo $s; }
wakeups() {
  local s=0 t
  for t in $(tasks $1); do s=$((s + $(awk '/ctxt_switches/ {n += $2} END {print n}' $t/status))); done
  echo $s
}
pct() { awk -v a=$1 -v b=$2 -v s=$3 'BEGIN {printf "%.2f%%", (b - a) / (s * 1e7)}'; }
for bin in "$@"; do
  "$bin" >/dev/null 2>&1 & pid=$!
  for _ in $(seq 100); do win=$(xdotool search --onlyvisible --pid $pid 2>/dev/null | head -1) && [ -n "$win" ] && break; sleep 0.1; done
  sleep 3 # the fade-in is over, the sweep runs
  p0=$(cpu $pid) x0=$(cpu $_xpid)
  frames=$(perf stat -x, -e syscalls:sys_enter_writev -p $pid -- sleep 10 2>&1 | awk -F, '/writev/ {print $1}')
  p1=$(cpu $pid) x1=$(cpu $_xpid)
  echo "$bin at $size"
  echo "  title sweep, 10 s: program $(pct $p0 $p1 10), X server $(pct $x0 $x1 10), $frames frames," \
    "$(awk -v a=$p0 -v b=$p1 -v f=$frames 'BEGIN {printf "%.2f", (b - a) / f / 1e6}') ms program CPU a frame"
  xdotool key --window "$win" space
  sleep 3 # the menu is drawn and waits for a key
  p0=$(cpu $pid) x0=$(cpu $_xpid) w0=$(wakeups $pid); sleep 10
  p1=$(cpu $pid) x1=$(cpu $_xpid) w1=$(wakeups $pid)
  echo "  menu waiting, 10 s: $((w1 - w0)) wake-ups, program $(pct $p0 $p1 10), X server $(pct $x0 $x1 10)"
  kill $pid; wait $pid 2>/dev/null || true
done
