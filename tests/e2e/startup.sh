#!/usr/bin/env bash
# The built program on a real X server: a first start asks for British or American English,
# a real click on the American flag saves the choice and brings up the title window, whose
# tune reaches SDL's disk audio file; "Start" opens the menu and "Exit" ends the program.
# Arguments: the program, the build folder (its generated content beside the program).
set -uo pipefail

program=$1
build=$2
work="$build/e2e/startup"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for sound in "$build/Sounds/Music.wav" "$build/Sounds_US/Music.wav"; do
    [ -f "$sound" ] || fail "$sound is missing: the content has not been generated into $build"
done
for tool in Xvfb xdotool xwininfo import sox; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps)"
done
[ -x "$program" ] || fail "no program at $program"

rm -rf "$work"
mkdir -p "$work/config"

xvfb_pid=""
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
}
trap cleanup EXIT

# Xvfb picks a free display itself and tells its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb gave no display number"
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"

export XDG_CONFIG_HOME="$work/config"
export SDL_AUDIODRIVER=disk
export SDL_DISKAUDIOFILE="$work/audio.raw"
export QT_QPA_PLATFORM=xcb
export LC_ALL=C.UTF-8

"$program" >"$work/program.log" 2>&1 &
program_pid=$!

# The visible window of the program of this size in pixels, waiting up to ten seconds.
window_of_size() {
    local width=$1 height=$2
    for _ in $(seq 100); do
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended: $(cat "$work/program.log")"
        for id in $(xdotool search --onlyvisible --class tamberlin 2>/dev/null); do
            local info
            info=$(xwininfo -id "$id" 2>/dev/null) || continue
            if grep -q "Width: $width\$" <<<"$info" && grep -q "Height: $height\$" <<<"$info"; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

# A real click at a point of a window, in pixels inside it.
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" || fail "cannot move the pointer"
    sleep 0.2
    xdotool click 1 || fail "cannot click"
}

# First start: the box of 3135 x 2055 twips; the American flag's centre at 2130, 1380.
box=$(window_of_size 209 137) || fail "no first-start box appeared"
click_at "$box" 142 92

titles=$(window_of_size 532 418) || fail "no title window after the flag was clicked"
title_shown=$(date +%s.%N)

settings=$(find "$XDG_CONFIG_HOME" -name wintmb.dat | head -n 1)
[ -n "$settings" ] || fail "no settings file was written under $XDG_CONFIG_HOME"
cmp -s "$settings" <(printf -- '-1 \r\n-1 \r\n-1 \r\n') ||
    fail "the settings file holds $(od -c "$settings" | head -n 2), not American English"

import -window root "$work/title.png" || fail "no screenshot"
[ -s "$work/title.png" ] || fail "the screenshot is empty"

# The tune starts 40 ms after the title window; give it a few seconds of playing.
sleep 3
[ -s "$SDL_DISKAUDIOFILE" ] || fail "nothing reached the disk audio file"
stats=$(sox -t raw -r 22050 -e signed-integer -b 16 -c 1 "$SDL_DISKAUDIOFILE" -n stat 2>&1) ||
    fail "sox cannot read the audio: $stats"
peak=$(awk '/^Maximum amplitude/ {print $3}' <<<"$stats")
rms=$(awk '/^RMS +amplitude/ {print $3}' <<<"$stats")
awk -v p="$peak" -v r="$rms" 'BEGIN { exit !(p > 0.05 && r > 0.005) }' ||
    fail "the audio is silent (peak $peak, RMS $rms)"

# "Start" appears 7.6 s after the title window; then the menu, and its "Exit".
now=$(date +%s.%N)
wait_for_start=$(awk -v a="$title_shown" -v b="$now" 'BEGIN { w = 8.2 - (b - a); print (w > 0 ? w : 0) }')
sleep "$wait_for_start"
click_at "$titles" 266 304
menu=$(window_of_size 934 701) || fail "no menu after Start"
import -window root "$work/menu.png" || fail "no screenshot of the menu"
click_at "$menu" 636 644

for _ in $(seq 50); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$program_pid" 2>/dev/null; then fail "the program did not end on Exit"; fi
wait "$program_pid"
status=$?
program_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/program.log")"

echo "PASS: first start, title window, tune (peak $peak, RMS $rms), menu and Exit; pictures in $work"
