# Sourced by the real-window tests: starts an X server (Xvfb) on a display it picks itself,
# points DISPLAY at it and keeps Qt off every other platform. Needs "$work", a scratch
# directory that the caller removes, and a trap of the caller's that kills its jobs. The screen
# is 1024 × 768 unless the caller sets screen_size (as "1025x769"); further options of the
# server may be given in the array xvfb_options. Then wait_for_program_window waits for the
# program's window.

# Xvfb picks a free display and tells it on the file descriptor. Without -noreset it would
# start afresh, refusing connections for a moment, whenever its last client leaves: the
# accessibility bus launcher leaves once it has put the bus address on the root window.
exec {fd}>"$work/display"
Xvfb -displayfd "$fd" -screen 0 "${screen_size:-1024x768}x24" -nolisten tcp -noreset \
    ${xvfb_options[@]+"${xvfb_options[@]}"} >/dev/null 2>&1 &
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$work"

# Waits up to ten seconds for the program's window to be on the screen and puts its id in
# "window"; fails if it never is.
wait_for_program_window() {
    for _ in $(seq 200); do
        window=$(xwininfo -root -tree | awk '/"Qelmaro1\.0/ {print $1; exit}')
        [ -n "$window" ] && xwininfo -id "$window" | grep -q 'Map State: IsViewable' && return 0
        sleep 0.05
    done
    return 1
}
