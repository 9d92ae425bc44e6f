#!/usr/bin/env bash
# A user's hands on `make run`'s window, for the tests of the run. Sourced; needs `input`
# (velquor-screen-input), `run_dir`, `program_pid` (the Velquor process, whose display the
# clicks go to) and `fail`.
#
# Places are those of the window as the program first shows it on the run's 1920x1080 Xvfb
# screen: top left, at its default size.

# Runs velquor-screen-input on the program's display (the run's private Xvfb server).
hands() {
  local env_vars
  env_vars=$(tr '\0' '\n' <"/proc/$program_pid/environ" | grep -E '^(DISPLAY|XAUTHORITY)=')
  # shellcheck disable=SC2086
  env $env_vars "$input" "$@"
}

# Waits until the log has a line matching the pattern; fails with the reason after `seconds`.
wait_log() {
  local pattern=$1 reason=$2 seconds=${3:-60}
  for _ in $(seq $((seconds * 10))); do
    grep -qE "$pattern" "$run_dir/client.log" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "$reason"
}

# The onboarding's three pages, then the login form: the demo account typed into its fields.
log_in_through_the_form() {
  local email=$1 password=$2
  for _ in 1 2 3; do hands click 1278 694; sleep 1.5; done
  hands click 1149 290 type "$email" click 1149 354 type "$password" key Return
}

# The quick-setup tour's "Explore on my own", the library, Demo Arena found by its search, the
# region Europe chosen (its ping measured as the list opens: one click chooses it and goes back to
# the game page) and its routes applied.
optimize_demo_game() {
  hands click 562 626
  sleep 1.5
  hands click 37 210
  sleep 2
  hands click 857 203 type "Demo Arena"
  sleep 1.5
  hands click 377 285
  sleep 2.5
  hands click 251 294
  sleep 2.5
  hands click 500 322
  sleep 3
  hands click 1338 129
}
