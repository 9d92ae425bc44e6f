# Sourced by the scripts that run a child through signals (scripts/run-program,
# scripts/with-display): wait_child PID waits until the child has ended and sets child_status to
# its own exit status. A signal that the script traps ends a `wait` early, with 128 and the
# signal's number, while the child may still be closing or already gone; the script's trap sets
# `signalled`, and the wait is made again, which then gives the child's status (bash keeps the
# status of a child that ended meanwhile). A status taken once is kept when the child had
# already been waited for.
wait_child() {
  local pid=$1 status
  child_status=""
  while :; do
    signalled=""
    wait "$pid"
    status=$?
    if [ "$status" -eq 127 ] && [ -n "$child_status" ] && ! kill -0 "$pid" 2>/dev/null; then
      return 0
    fi
    child_status=$status
    [ -n "$signalled" ] || return 0
  done
}
