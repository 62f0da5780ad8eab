# Shared steps of the end-to-end tests: a real X server, the program under SDL's disk audio
# driver, windows found by their size, real pointer clicks, and audio measured with sox.
# Each test sets `work` and sources this file.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

need_tools() {
    for tool in Xvfb xdotool xwininfo import sox convert; do
        command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps)"
    done
}

xvfb_pid=""
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
}
trap cleanup EXIT

# Xvfb picks a free display itself and tells its number.
start_x() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb gave no display number"
    export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
}

# Starts the program with a configuration folder of its own and disk audio.
start_program() {
    export XDG_CONFIG_HOME="$work/config"
    export SDL_AUDIODRIVER=disk
    export SDL_DISKAUDIOFILE="$work/audio.raw"
    export QT_QPA_PLATFORM=xcb
    export LC_ALL=C.UTF-8
    "$program" >"$work/program.log" 2>&1 &
    program_pid=$!
}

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

# The pointer to a point of a window, in pixels inside it.
move_to() {
    xdotool mousemove --window "$1" "$2" "$3" || fail "cannot move the pointer"
}

# A real click at a point of a window, in pixels inside it.
click_at() {
    move_to "$1" "$2" "$3"
    sleep 0.2
    xdotool click 1 || fail "cannot click"
}

# Peak and RMS of the disk audio from a byte offset on ("peak rms").
audio_level() {
    local from=${1:-0}
    local part="$work/audio-part.raw"
    tail -c +"$((from + 1))" "$SDL_DISKAUDIOFILE" >"$part"
    [ -s "$part" ] || fail "nothing reached the disk audio file"
    local stats
    stats=$(sox -t raw -r 22050 -e signed-integer -b 16 -c 1 "$part" -n stat 2>&1) ||
        fail "sox cannot read the audio: $stats"
    echo "$(awk '/^Maximum amplitude/ {print $3}' <<<"$stats") $(awk '/^RMS +amplitude/ {print $3}' <<<"$stats")"
}

# Fails unless the audio from a byte offset on holds sound.
expect_sound() {
    local level
    level=$(audio_level "${1:-0}")
    awk -v p="${level% *}" -v r="${level#* }" 'BEGIN { exit !(p > 0.05 && r > 0.005) }' ||
        fail "the audio is silent (peak and RMS: $level)"
    echo "$level"
}

audio_bytes() { stat -c %s "$SDL_DISKAUDIOFILE" 2>/dev/null || echo 0; }
