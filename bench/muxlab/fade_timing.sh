#!/usr/bin/env bash
# muxlab's FadeOut + FadeIn in real time, in the SDL window on a private X server.
#   bench/muxlab/fade_timing.sh BUILD_DIR [N]
set -eu
bin=$1/bench/muxlab/muxlab_fade_timing; n=${2:-10}
. "$(dirname "$0")/../private_x.sh" 1600x1200
"$bin" "$n" 2>/dev/null | tail -1
