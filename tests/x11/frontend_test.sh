#!/usr/bin/env bash
# Drives the X11 demo on a private Xvfb server with real input (xdotool),
# and checks what the demo reports, what the screen shows (x11probe, a
# second client) and the clipboard in both directions (xclip).
# usage: frontend_test.sh X11DEMO X11PROBE
set -uo pipefail
demo=$1
probe=$2
for tool in Xvfb xdotool xclip; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid=
demo_pid=
xclip_pid=
cleanup() {
    for pid in $xclip_pid $demo_pid $xvfb_pid; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    echo "--- demo output"; cat "$work/out" 2>/dev/null
    echo "--- demo errors"; cat "$work/err" 2>/dev/null
    exit 1
}
pass() { echo "ok: $*"; }

# waits up to $2 seconds (default 10) for the exact line $1 from the demo
wait_line() {
    local tries=$(( ${2:-10} * 20 ))
    for ((i = 0; i < tries; i++)); do
        grep -qxF -- "$1" "$work/out" 2>/dev/null && return 0
        kill -0 "$demo_pid" 2>/dev/null || fail "the demo ended while waiting for '$1'"
        sleep 0.05
    done
    fail "no line '$1' within ${2:-10} s"
}

# the screen centre of a control, from the demo's "at ID X Y" lines
at() { awk -v id="$1" '$1 == "at" && $2 == id { print $3, $4 }' "$work/out"; }
click_at() { timeout 10 xdotool mousemove "$1" "$2" click 1 || fail "xdotool click at $1 $2"; }
click() { read -r x y <<<"$(at "$1")"; click_at "$x" "$y"; }
keys() { timeout 10 xdotool key --delay 40 "$@" || fail "xdotool key $*"; }
pixel_is() {
    local got
    got=$(timeout 10 "$probe" pixel "$1" "$2") || fail "x11probe pixel $1 $2"
    [ "$got" = "$3" ] || fail "pixel at $1 $2 is $got, expected $3 ($4)"
}
# the clipboard holds $1 within 10 s (the demo may still be busy with the keys)
clipboard_is() {
    local got
    for ((i = 0; i < 100; i++)); do
        got=$(timeout 10 xclip -o -selection clipboard 2>/dev/null)
        [ "$got" = "$1" ] && return 0
        sleep 0.1
    done
    fail "clipboard holds '$got', expected '$1'"
}
# another client owns the clipboard with the contents of file $1 (until
# someone else takes it: then it ends)
offer_clipboard() {
    [ -n "$xclip_pid" ] && kill "$xclip_pid" 2>/dev/null
    xclip -i -quiet -selection clipboard <"$1" >/dev/null 2>&1 &
    xclip_pid=$!
    for ((i = 0; i < 100; i++)); do
        [ "$(timeout 5 xclip -o -selection clipboard 2>/dev/null | head -c 16)" = "$(head -c 16 "$1")" ] && return 0
        sleep 0.05
    done
    fail "xclip did not take the clipboard"
}

# Without a display the front end says so and the program carries on.
headless=$(env -u DISPLAY timeout 20 "$demo" 2>/dev/null) || fail "the demo failed without a display"
[ "$headless" = "no display: running headless" ] || fail "without a display the demo said '$headless'"
pass "headless without DISPLAY"

# Starts Xvfb with a screen of $1 pixels and makes it the display. Xvfb
# chooses a free display number and tells it through descriptor 3.
start_xvfb() {
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -br -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for ((i = 0; i < 200; i++)); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log"; fail "Xvfb did not start at $1"; }
        sleep 0.05
    done
    [ -s "$work/display" ] || fail "Xvfb gave no display number"
    export DISPLAY=":$(head -n1 "$work/display")"
}
start_xvfb 1920x1080
# The keyboard gets an o-umlaut key, as a layout with one has: typing it then
# needs no change of the key map while the demo reads keys.
timeout 10 "$probe" bind odiaeresis || fail "x11probe could not add a key"

"$demo" >"$work/out" 2>"$work/err" &
demo_pid=$!
wait_line "ready X11 demo" 20
pass "the dialog reached the screen"

# The X window sits where the window system put the dialog, at its size.
read -r wx wy ww wh <<<"$(awk '$1 == "window" { print $2, $3, $4, $5 }' "$work/out")"
[ "$(timeout 10 "$probe" size)" = "1920 1080" ] || fail "screen size"
geometry=$(timeout 10 xdotool search --name "^X11 demo$" getwindowgeometry --shell | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr '\n' ' ')
[ "$geometry" = "X=$wx Y=$wy WIDTH=$ww HEIGHT=$wh " ] || fail "X window geometry '$geometry', dialog at $wx $wy $ww $wh"
read -r ex ey <<<"$(at 1002)"
pixel_is "$ex" "$ey" FFFFFF "inside an empty edit"
pixel_is $((wx + ww - 8)) $((wy + wh - 8)) D4D0C8 "dialog face"
pixel_is $((wx - 1)) $((wy - 1)) 000000 "screen outside the dialog"
pass "geometry and pixels"

click 1001
wait_line "clicked 1001"
pass "a real click on a button"

# Rest the mouse on the button again: its tooltip shows below the cursor.
read -r px py <<<"$(at 1001)"
read -r lx ly <<<"$(at 1002)"
timeout 10 xdotool mousemove "$lx" "$ly" || fail "xdotool mousemove"
sleep 0.2
timeout 10 xdotool mousemove "$px" "$py" || fail "xdotool mousemove"
wait_line "ready Presses the button" 5
pixel_is $((px + 1)) $((py + 28)) FFFFE1 "tooltip background"
pass "tooltip"

click 1002
timeout 20 xdotool type --delay 40 'Hello, wörld!' || fail "xdotool type"
wait_line "text 1002 Hello, wörld!"
keys BackSpace
wait_line "text 1002 Hello, wörld"
pass "typing letters, punctuation and accented letters"

click 1003
keys ctrl+a ctrl+c
clipboard_is "copy me please"
read -r sx sy <<<"$(at 1003)"
timeout 10 xdotool mousemove $((sx - 115)) "$sy" click --repeat 2 --delay 80 1 || fail "xdotool double click"
keys ctrl+c
clipboard_is "copy"
pass "copying to another client, double click selects a word"

printf 'from xclip' >"$work/small"
offer_clipboard "$work/small"
click 1002
keys ctrl+a ctrl+v
wait_line "text 1002 from xclip"
pass "pasting from another client"

# A text too large for one request goes in pieces (the incremental
# transfer), both ways: over a million bytes of three-byte characters.
yes '€' | head -n 360000 | tr -d '\n' >"$work/large"
offer_clipboard "$work/large"
click 1002
keys ctrl+a ctrl+v
wait_line "text 1002 (360000 characters)" 60
keys ctrl+a ctrl+c
for ((i = 0; i < 600; i++)); do kill -0 "$xclip_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$xclip_pid" 2>/dev/null && fail "the demo did not take the clipboard back"
xclip_pid=
timeout 30 xclip -o -selection clipboard >"$work/large.back" || fail "xclip could not read the large clipboard"
cmp -s "$work/large" "$work/large.back" || fail "the large text came back changed ($(wc -c <"$work/large.back") bytes)"
pass "large clipboard texts"

read -r cx cy <<<"$(at 1004)"
click_at "$cx" "$cy"
wait_line "ready "
click_at "$cx" $((cy + 36))
wait_line "selected 1004 1"
timeout 10 xdotool mousemove "$cx" "$cy" click 5 || fail "xdotool wheel"
wait_line "selected 1004 2"
pass "a dropped list and the wheel"

click 1005
wait_line "checked 1005 1"
keys space
wait_line "checked 1005 0"
pass "check box by mouse and keyboard"

click 1006
wait_line "screen matches" 20
# A second client sees on screen what the window system painted.
samples=$(awk '$1 == "sample" { print $2, $3, $4 }' "$work/out")
[ -n "$samples" ] || fail "the demo reported no samples"
while read -r sx sy colour; do pixel_is "$sx" "$sy" "$colour" "sample"; done <<<"$samples"
pass "the screen shows exactly the window system's picture"

keys Escape
wait_line "result 2"
for ((i = 0; i < 200; i++)); do kill -0 "$demo_pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$demo_pid" 2>/dev/null && fail "the demo did not end after its dialog closed"
wait "$demo_pid"
status=$?
demo_pid=
[ "$status" -eq 0 ] || fail "the demo exited with $status"
pass "Escape cancels and the demo ends"

# At scale 2 the X window is twice the dialog's size, a click lands on the
# control under it and the screen shows the window system's scaled picture.
# The window system's screen of 1920 by 1080 is a 4K screen at scale 2.
unscaled_w=$ww
unscaled_h=$wh
kill "$xvfb_pid" 2>/dev/null
wait "$xvfb_pid" 2>/dev/null
start_xvfb 3840x2160
# Emptied here, not by the redirection: the background process may start
# after the first wait reads the previous run's lines.
: >"$work/out"
QVX_SCALE=2 "$demo" >"$work/out" 2>"$work/err" &
demo_pid=$!
wait_line "ready X11 demo" 20
read -r wx wy ww wh <<<"$(awk '$1 == "window" { print $2, $3, $4, $5 }' "$work/out")"
[ "$ww $wh" = "$((2 * unscaled_w)) $((2 * unscaled_h))" ] || fail "at scale 2 the dialog is $ww x $wh, unscaled $unscaled_w x $unscaled_h"
geometry=$(timeout 10 xdotool search --name "^X11 demo$" getwindowgeometry --shell | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr '\n' ' ')
[ "$geometry" = "X=$wx Y=$wy WIDTH=$ww HEIGHT=$wh " ] || fail "X window geometry '$geometry' at scale 2, dialog at $wx $wy $ww $wh"
click 1001
wait_line "clicked 1001"
click 1006
wait_line "screen matches" 20
keys Escape
wait_line "result 2"
wait "$demo_pid"
demo_pid=
pass "scale 2: size, clicks and picture"
echo "all X11 front end checks passed"
