#!/usr/bin/env bash
# `make run`'s own path: scripts/run-program without a display (so under its private Xvfb server)
# against the testbed, in a run folder of the test's own. The program must pass its start-up
# checks (the web service's ping and the update check) over TLS, and a TERM must end the run
# with the program and everything it started.
#   run_program_test.sh <source-dir> <build-dir>
set -uo pipefail
source_dir=$1
build_dir=$2
run_dir=$(mktemp -d)
trap 'rm -rf "$run_dir"' EXIT
fail() { echo "FAIL: $*"; echo "--- run-program said:"; cat "$run_dir/out"; echo "--- log:";
         cat "$run_dir/client.log" 2>/dev/null; exit 1; }

env -u DISPLAY VQ_RUN_DIR="$run_dir" "$source_dir/scripts/run-program" "$build_dir" \
  >"$run_dir/out" 2>&1 &
runner=$!

checked=""
for _ in $(seq 600); do
  if grep -q "\[AppUpdater\] No update available" "$run_dir/client.log" 2>/dev/null; then
    checked=yes
    break
  fi
  kill -0 "$runner" 2>/dev/null || break
  sleep 0.1
done
[ -n "$checked" ] || fail "the program did not finish its update check"

grep -q "\[libvelquor\] Ping to localhost is" "$run_dir/client.log" || fail "no ping of the service"
grep -qi "ssl\|tls\|certificate" <(grep -E "\[(Error|Warning)\]" "$run_dir/client.log") &&
  fail "a TLS failure was logged"
grep -q "Cannot check updates" "$run_dir/client.log" && fail "the update check failed"
grep -q "Arguments: --logging --ws localhost:" "$run_dir/client.log" || fail "not pointed at localhost"
grep -q "window is on a private Xvfb server" "$run_dir/out" || fail "the window's place was not told"
grep -q "to stop, close the window or press Ctrl+C" "$run_dir/out" || fail "how to stop was not told"
setting=$(sqlite3 "$run_dir/config/Velquor/storage.db" \
  "SELECT value FROM routes__text WHERE name = 'ipv6_test_host'")
[ "$setting" = "::1" ] || fail "the IPv6 test host is '$setting'"
[ "$(stat -c %a "$run_dir/config")" = 700 ] || fail "the settings folder is not private"
for _ in $(seq 100); do [ -s "$run_dir/screen.png" ] && break; sleep 0.1; done
[ -s "$run_dir/screen.png" ] || fail "no picture of the screen"

# The run-program inside xvfb-run is the one that started the program.
inner=$(pgrep -P "$runner" -f run-program | head -n 1)
program=$(pgrep -P "${inner:-0}" -x Velquor | head -n 1)
[ -n "$program" ] || fail "no program process under run-program"
# On the private display Mesa draws in software on two threads, not on one a core that each
# frame wakes.
# Read whole before searched: under pipefail a grep -q that ended before tr's last write would
# read as no match.
grep -qx "LP_NUM_THREADS=2" <<<"$(tr '\0' '\n' <"/proc/$program/environ")" ||
  fail "the program draws on the private display with Mesa's own threads"
kill -TERM "$inner"
for _ in $(seq 300); do kill -0 "$runner" 2>/dev/null || break; sleep 0.1; done
kill -0 "$runner" 2>/dev/null && fail "run-program did not end after TERM"
wait "$runner"
status=$?
[ "$status" = 0 ] || fail "run-program ended with status $status"
kill -0 "$program" 2>/dev/null && fail "the program outlived run-program"
grep -q "QApplication::exec returned" "$run_dir/client.log" || fail "the program did not close in order"
[ "$(grep -c "Use WebService from CLI" "$run_dir/client.log")" = 1 ] || fail "the core started twice"
echo "PASS"
