#!/usr/bin/env bash
# Median start-up time of coderlab to its title window, over N runs on a private X server.
#   bench/coderlab/startup.sh BUILD_DIR [N]
set -eu
bin=$1/bench/coderlab/coderlab_startup; n=${2:-15}
. "$(dirname "$0")/../private_x.sh" 1280x1024
"$bin" "$(date +%s%N)" >/dev/null # warm the file cache
for _ in $(seq "$n"); do "$bin" "$(date +%s%N)" 2>/dev/null; done | sort -n | awk '{a[NR]=$1} END {print "median ms:", a[int((NR+1)/2)], " min:", a[1], " max:", a[NR], " runs:", NR}'
