#!/usr/bin/env bash
# muxlab's FadeOut + FadeIn in real time, in the SDL window on a private X server.
#   bench/muxlab/fade_timing.sh BUILD_DIR [N]
set -eu
bin=$1/bench/muxlab/muxlab_fade_timing; n=${2:-10}
for d in $(seq 180 199); do [ -e /tmp/.X$d-lock ] || break; done
Xvfb :$d -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 & x=$!
trap 'kill $x' EXIT
export DISPLAY=:$d
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
"$bin" "$n" 2>/dev/null | tail -1
