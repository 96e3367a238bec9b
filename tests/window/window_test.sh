#!/usr/bin/env bash
# Usage: window_test.sh BIN_FOLDER
# The real programs in a real window, at a size other than the design's, with real pointer and key events.
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT
# An interrupt sent to this script alone ends it too; bash would otherwise carry on after the command it waits for.
trap 'exit 130' INT

# The client's debug print, once it is asked for one; until then, a log that never moves.
road=/dev/null
# Looks in a row, a tenth of a second apart, that must find the log unchanged before a step is repeated: a second,
# or more on a busy machine.
quiet=10
# Repeats a step until a condition holds, because the machine may be slow. It takes the step at once and looks often,
# but repeats the step only once the client's log has stood still for a while since, so that the client is done with
# the step before.
until_true() {
    local condition=$1 step=${2:-true} end=$((SECONDS + ${3:-120})) still=$quiet size=-1 seen
    until eval "$condition"; do
        ((SECONDS < end)) || { echo "never happened: $condition" >&2; exit 1; }
        if ((still >= quiet)); then
            eval "$step" 2>/dev/null || true
            still=0
        fi
        sleep 0.1
        seen=$(stat -c %s "$road")
        if [[ $seen == "$size" ]]; then still=$((still + 1)); else size=$seen still=0; fi
    done
}
# In design pixels.
tap() { xdotool mousemove --window "$window" $(($1 * 480 / 640)) $(($2 * 800 / 960)) click 1; }
start_client() {
    local probe=${1:-$base/}
    shift || true
    "$bin/talvero" --probe-url "$probe" --account-host "$base" --bulletin-host "$base" \
        --data-dir "$work/player" --size 480x800 "$@" </dev/null &
    client=$!
    until_true 'window=$(xdotool search --onlyvisible --pid $client)'
}

# Listening on the abstract socket alone leaves nothing in /tmp, which on a machine without X has no folder for it.
Xvfb -displayfd 3 -screen 0 800x900x24 -nolisten tcp -nolisten unix -noreset 3>"$work/display" &
"$bin/talvero-sandbox" --veteran >"$work/base" &
veteran=$!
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

echo "A new player goes from role creation through the whole tutorial into the first stage"
kill -TERM "$veteran"
wait "$veteran" || true
"$bin/talvero-sandbox" >"$work/new-base" &
until_true '[[ -s $work/new-base ]]'
base=$(head -n 1 "$work/new-base")
rm -rf "$work/player"
road=$work/road.log
start_client "" --verbose 2>"$road"
log() { grep '^tutorial: ' "$road" | tail -n 1; }
until_true '[[ -s $work/player/txt/cookies.cok ]]' 'tap 320 740'
# A name typed on the keyboard; the first tries may fall while the intro still runs.
until_true 'grep -q "^tutorial: from stored step 0" "$road"' \
    'tap 276 418; xdotool windowfocus "$window" key --repeat 8 BackSpace type Yun; tap 314 920'
# The opening story, its fight, and the story after it. A spot that turns pages and continues, and that lies
# between the task and pack buttons of the home screen.
until_true '[[ $(log) == "tutorial: tip, then step 1" ]]' 'tap 314 920' 300
# Each highlight's centre, tapped as soon as it is shown, and again while its screen is still on the way.
follow() {
    local shown=$1 x=$2 y=$3
    until_true '[[ $(log) == "$shown" ]]'
    until_true '[[ $(log) != "$shown" ]] || ! kill -0 $client 2>/dev/null' "tap $x $y"
    if ! kill -0 "$client" 2>/dev/null; then
        local status=0
        wait "$client" || status=$?
        echo "the client ended with status $status at: $shown" >&2
        exit 1
    fi
}
while read -r shown x y w h; do
    if [[ $shown == tip* ]]; then
        follow "tutorial: tip, then step ${shown#tip}" 459 100
    else
        if [[ $shown == 9 ]]; then
            echo "The back key asks before quitting, even during the tutorial"
            until_true '[[ $(log) == "tutorial: step 9" ]]'
            # The key opens the question before the tap that follows it is handled.
            xdotool windowfocus "$window" key Escape
            tap 430 550
        fi
        if [[ $shown == 22 ]]; then
            echo "Quitting during the last phase, and coming back to it"
            until_true '[[ $(log) == "tutorial: step 22" ]]'
            until_true '! kill -0 $client 2>/dev/null' 'xdotool windowfocus $window key Escape; tap 210 550'
            wait "$client"
            road=$work/road-again.log
            start_client "" --verbose 2>"$road"
            until_true '[[ -n $(log) ]]' 'tap 320 740'
            grep -qx "tutorial: from stored step 7" "$road"
        fi
        follow "tutorial: step $shown" $((x + w / 2)) $((y + h / 2))
    fi
done <<'STEPS'
tip1
1 323 853 84 96
2 268 276 109 62
3 468 478 118 54
4 45 392 109 110
5 514 327 60 56
6 272 882 97 50
7 142 889 97 49
tip8
8 20 208 47 49
9 221 850 80 96
10 459 354 118 48
11 269 674 118 54
12 19 210 47 49
13 110 140 160 270
14 460 850 118 54
15 441 570 118 54
tip16
16 19 210 47 49
17 120 852 86 105
18 240 510 112 90
19 272 882 97 50
20 250 270 170 200
tip21
21 19 210 47 49
22 15 865 93 106
23 90 255 335 125
24 168 608 120 54
25 388 475 175 280
STEPS
until_true '[[ $(log) == "tutorial: over" ]]'
[[ $(cat "$work/road.log" "$work/road-again.log" | grep '^tutorial: progress' | tr -cd '0-9') == 45678 ]]
kill -0 "$client"
kill -TERM "$client"
wait "$client"
