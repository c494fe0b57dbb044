# Sourced by the whole-process measurements: starts a private X server of WIDTHxHEIGHT (first
# argument, default 1600x1200), exports DISPLAY, and stops the server when the script ends.
for _d in $(seq 160 199); do [ -e /tmp/.X$_d-lock ] || break; done
Xvfb :$_d -screen 0 "${1:-1600x1200}x24" -nolisten tcp >/dev/null 2>&1 &
_xpid=$!
trap 'kill $_xpid' EXIT
export DISPLAY=:$_d
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
