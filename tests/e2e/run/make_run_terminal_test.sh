#!/usr/bin/env bash
# `make run` typed at a terminal and ended there with Ctrl+C, as a user does: the run of the
# simulated platform (no demo game) up to its login page, then Ctrl+C at the terminal. make ends
# with the run's status, 0 (it died of the interrupt, 130, while it was in the terminal's
# foreground group with the run), the terminal is the user's shell's again at the end, and
# nothing of the run is left. The program's own options given with ARGS reach it, after the
# run's own: its log shows on the terminal (--log-to-console), and an option the run gives
# itself (--logging) is given once.
#   make_run_terminal_test.sh <source-dir> <build-dir>
set -uo pipefail
source_dir=$1
build_dir=$2
command -v python3 >/dev/null || { echo "SKIP: no python3 for the terminal"; exit 77; }

work=$(mktemp -d)
run_dir="$work/run"
export TMPDIR="$work/tmp"
mkdir -p "$run_dir" "$TMPDIR"
session=""
finish() {
  # What a failed case leaves is ended with the terminal's whole session.
  if [ -n "$session" ]; then pkill -KILL -s "$session" 2>/dev/null; fi
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "FAIL: $*"
  echo "--- the terminal showed:"; tail -n 40 "$work/out"
  echo "--- log (last lines):"; tail -n 40 "$run_dir/client.log" 2>/dev/null
  exit 1
}

# A user's shell at the terminal runs make as its foreground job; the build is there, so make only
# runs the run ("-o deps" and RUN_BUILD=0 leave the packages and the build folder as they are:
# a sanitizer build would otherwise be configured over). After make, the shell changes the
# terminal's settings, which only the terminal's foreground group may.
terminal_shell='make -s -C "$0" -o deps run BUILD="$1" RUN_BUILD=0 ARGS="--log-to-console --logging"
echo "make run ended with status $?"
stty sane && echo "the terminal is the shell'"'"'s again"'
configured=$(stat -c %Y "$build_dir/build.ninja")
setsid python3 "$source_dir/tests/e2e/run/at_terminal.py" "$work/session" \
  env -u DISPLAY VQ_RUN_DIR="$run_dir" VQ_RUN_PLATFORM=sim VQ_RUN_GAME=0 TMPDIR="$TMPDIR" \
  bash --norc --noprofile +o history -i -c "$terminal_shell" "$source_dir" "$build_dir" \
  >"$work/out" 2>&1 &
terminal=$!
for _ in $(seq 50); do [ -s "$work/session" ] && break; sleep 0.1; done
session=$(cat "$work/session" 2>/dev/null)
[ -n "$session" ] || fail "the terminal did not start"

# shellcheck source=screen_steps.sh
source "$source_dir/tests/e2e/run/screen_steps.sh"
wait_for_program "$terminal" "make run"
wait_log "\[AppUpdater\] No update available" "the program did not reach the login page" 90
given=$(tr '\0' '\n' <"/proc/$program_pid/cmdline")
[ "$(grep -cx -- --log-to-console <<<"$given")" = 1 ] && [ "$(grep -cx -- --logging <<<"$given")" = 1 ] ||
  fail "the program was not given the options of ARGS once each: $(echo $given)"
for _ in $(seq 50); do grep -q "No update available" "$work/out" && break; sleep 0.1; done
grep -q "No update available" "$work/out" || fail "the program's log did not show on the terminal"

# Ctrl+C at the terminal.
kill -USR1 "$terminal"
for _ in $(seq 400); do kill -0 "$terminal" 2>/dev/null || break; sleep 0.1; done
kill -0 "$terminal" 2>/dev/null && fail "make run did not end after Ctrl+C"
wait "$terminal"
status=$?
# A make that died of the interrupt ends the shell's command line before its next command.
grep -q "make run ended with status 0" "$work/out" ||
  fail "make run did not end with status 0 (the shell ended with $status)"
[ "$status" = 0 ] || fail "the terminal's shell ended with status $status"
grep -q "the terminal is the shell's again" "$work/out" ||
  fail "the terminal was not the shell's again after the run"
grep -q "QApplication::exec returned" "$run_dir/client.log" || fail "the program did not close in order"
[ "$(stat -c %Y "$build_dir/build.ninja")" = "$configured" ] ||
  fail "make run configured the build folder over, where it was to run it as it stands"
# The terminal's session, and what the run started in sessions of their own (they name the
# run's folders).
left=$( (ps -o pid= -s "$session"; pgrep -f "$work") 2>/dev/null | grep -v "^ *$$\$")
[ -z "$left" ] || fail "processes of the run are left: $(ps -o pid,args -p "$(echo "$left" | paste -sd,)")"
[ -z "$(ls -A "$TMPDIR")" ] || fail "temp folders are left: $(ls -A "$TMPDIR")"
echo "PASS"
