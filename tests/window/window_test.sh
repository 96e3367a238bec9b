#!/usr/bin/env bash
# Usage: window_test.sh BIN_FOLDER
# The real programs in a real window, at a size other than the design's, with real pointer and key events.
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT

# Repeats a step until a condition holds, because the machine may be slow.
until_true() {
    local condition=$1 step=${2:-true}
    for _ in $(seq 240); do
        eval "$condition" && return
        eval "$step" 2>/dev/null || true
        sleep 0.5
    done
    echo "never happened: $condition" >&2
    exit 1
}
# In design pixels.
tap() { xdotool mousemove --window "$window" $(($1 * 480 / 640)) $(($2 * 800 / 960)) click 1; }
start_client() {
    local probe=${1:-$base/}
    "$bin/talvero" --probe-url "$probe" --account-host "$base" --bulletin-host "$base" \
        --data-dir "$work/player" --size 480x800 &
    client=$!
    until_true 'window=$(xdotool search --onlyvisible --pid $client)'
}

Xvfb -displayfd 3 -screen 0 800x900x24 -nolisten tcp -noreset 3>"$work/display" &
"$bin/talvero-sandbox" --veteran >"$work/base" &
until_true '[[ -s $work/display && -s $work/base ]]'
base=$(head -n 1 "$work/base")
DISPLAY=:$(<"$work/display")
# The system's D-Bus and graphics libraries leak a little by design.
export DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0

# Ticks of processor time, user and system, that a process has used.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

echo "Offline, the window shows what the driver draws, and sleeps between ticks"
offline=http://127.0.0.1:1/
printf 'wait 3000\nshot %s\n' "$work/driver.png" |
    "$bin/talvero-drive" --probe-url "$offline" --size 480x800 >/dev/null
start_client "$offline"
until_true '"$bin/talvero-window-grab" "$window" "$work/window.png" "$work/driver.png"'
before=$(cpu_ticks "$client")
sleep 4
used=$(($(cpu_ticks "$client") - before))
((used * 100 < 4 * $(getconf CLK_TCK) * 25)) || { echo "an idle client used $used ticks in 4 s" >&2; exit 1; }
kill -TERM "$client"
wait "$client"

echo "Entering a server remembers it, and the back key leads out"
start_client
until_true '[[ -s $work/player/txt/cookies.cok ]]' 'tap 320 740'
until_true '! kill -0 $client 2>/dev/null' 'xdotool windowfocus $window key Escape; tap 210 550'
wait "$client"

echo "A termination signal ends it cleanly"
start_client
kill -TERM "$client"
wait "$client"
