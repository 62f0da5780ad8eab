#!/usr/bin/env bash
# The built program on a real X server: a first start asks for British or American English,
# a real click on the American flag saves the choice and brings up the title window, whose
# tune reaches SDL's disk audio file; "Start" opens the menu and "Exit" ends the program.
# Arguments: the program, the build folder (its generated content beside the program).
set -uo pipefail

program=$1
build=$2
work="$build/e2e/startup"

source "$(dirname "$0")/lib.bash"

for sound in "$build/Sounds/Music.wav" "$build/Sounds_US/Music.wav"; do
    [ -f "$sound" ] || fail "$sound is missing: the content has not been generated into $build"
done
need_tools
[ -x "$program" ] || fail "no program at $program"

rm -rf "$work"
mkdir -p "$work/config"

start_x
start_program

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
level=$(expect_sound 0) || exit 1
peak=${level% *}
rms=${level#* }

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
