# Sourced by the scripts that open real windows: gives them a private virtual X display with
# software OpenGL when none is set, and a private runtime folder, and ends the display on exit.

vellomar_display_pid=
vellomar_end_display() { [[ -n $vellomar_display_pid ]] && kill "$vellomar_display_pid" 2>/dev/null || true; }
trap vellomar_end_display EXIT

if [[ -z ${DISPLAY:-} ]]; then
    # Pick a free display number and wait until the server answers.
    for n in $(seq 90 140); do
        [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        vellomar_display_pid=$!
        export DISPLAY=":$n"
        for _ in $(seq 50); do
            [[ -e /tmp/.X11-unix/X$n ]] && break
            kill -0 "$vellomar_display_pid" 2>/dev/null || break
            sleep 0.1
        done
        # A server that could not take the number (another one holds it where this one cannot
        # see its lock) has ended: try the next number.
        sleep 0.2
        kill -0 "$vellomar_display_pid" 2>/dev/null && break
        vellomar_display_pid=
        unset DISPLAY
    done
fi
# Qt wants a private runtime folder.
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
    export XDG_RUNTIME_DIR=$(mktemp -d)
    chmod 700 "$XDG_RUNTIME_DIR"
fi
export QT_QPA_PLATFORM=xcb
export LIBGL_ALWAYS_SOFTWARE=1
export QT_QUICK_BACKEND=rhi
