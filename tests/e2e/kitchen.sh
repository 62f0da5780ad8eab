#!/usr/bin/env bash
# The built program on a real X server: from the menu a real click opens "The Kitchen", the
# pointer resting on the table shows its name in the floating label, and a click on it speaks
# the word into SDL's disk audio file.
# Arguments: the program, the build folder (its generated content beside the program).
set -uo pipefail

program=$1
build=$2
work="$build/e2e/kitchen"

source "$(dirname "$0")/lib.bash"

[ -f "$build/Pictures/Kitchen/Background.jpg" ] || fail "the Kitchen's scene has not been generated into $build"
[ -f "$build/Sounds/Kitchen/Kitchen103.wav" ] || fail "the Kitchen's words have not been generated into $build"
need_tools
[ -x "$program" ] || fail "no program at $program"

rm -rf "$work"
mkdir -p "$work/config/tamberlin"
# British English chosen before: no first-start box.
printf -- '-1 \r\n-1 \r\n 0 \r\n' >"$work/config/tamberlin/wintmb.dat"

start_x
start_program

titles=$(window_of_size 532 418) || fail "no title window"
sleep 8.2  # "Start" comes 7.6 s after the title window
click_at "$titles" 266 304
menu=$(window_of_size 934 701) || fail "no menu after Start"
sleep 0.5

# "The Kitchen": its title at 1350, 2460 twips (2610 x 390), its centre in pixels.
click_at "$menu" 177 177
sleep 1
page=""
for _ in $(seq 50); do
    for id in $(xdotool search --onlyvisible --name 'Tamberlin - The Kitchen' 2>/dev/null); do page=$id; done
    [ -n "$page" ] && break
    sleep 0.1
done
[ -n "$page" ] || fail "the Kitchen page did not open"
sleep 2  # its title recording plays out

# The table (3720, 5700; 4725 x 2085 twips): the pointer rests at its middle.
move_to "$page" 405 449
sleep 0.3
move_to "$page" 406 449
sleep 1
import -window "$page" "$work/hover.png" || fail "no screenshot"
# The label stands 420 twips above and 30 to the right of the pointer: light yellow there.
colour=$(convert "$work/hover.png" -format '%[pixel:p{412,427}]' info:)
case "$colour" in
    *"255,255,224"* | *"FFFFE0"* | *"ffffe0"*) ;;
    *) fail "no word label near the pointer (colour there: $colour; see $work/hover.png)" ;;
esac

before=$(audio_bytes)
xdotool click 1 || fail "cannot click"
sleep 1.5
level=$(expect_sound "$before") || exit 1
import -window "$page" "$work/after-click.png" || true

echo "PASS: the Kitchen opened from the menu, the label showed on hover, the click spoke (peak and RMS: $level); pictures in $work"
