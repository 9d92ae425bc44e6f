#!/usr/bin/env bash
# The program as `make run` starts it (scripts/run-program, the system platform) quits as a user
# quits it, with Ctrl+C at the run's terminal, while its helper and a service of the system bus
# hang: the helper (a stand-in in the run's helper's place) takes the program's connection and
# never answers, and the system bus's services (a stand-in owning systemd-resolved's, the power
# profiles daemon's and NetworkManager's names) take the program's calls and never answer. The
# quit comes once the login's start of routing waits for the helper's hello and the login's flush
# of the DNS cache waits for the bus (the stand-ins hold both, and the log tells neither's end).
# The session bus's service manager (a stand-in owning org.freedesktop.systemd1 on a session bus
# of the test's) answers the desktop file indexer's first question late, just within its limit,
# and never answers the next: the indexer's reading waits for it at the quit.
# /usr/bin/nmcli hangs too (a stand-in that notes each run and sleeps).
# With `network-reset`, the quit comes later, while nmcli is under way: the login's waits have run
# out (the window then tells routing's failure: its quick-setup tour covers the window until
# then), the settings' "Reset network settings" runs nmcli, which hangs, and routing is switched
# on again at the window's top, whose start waits for the helper's hello anew; the quit comes
# while both wait, the bus's services still answering nothing (the session's routing start does
# not flush the DNS cache again, and the indexer's reading has run out by then).
# The program ends within 2 s of the quit with status 0, names no wait on the window's thread,
# leaves no nmcli running, and its instance lock is free: a second start takes it.
#   quit_hung_test.sh <source-dir> <build-dir> [network-reset]
# Runs in a network and mount namespace of its own (root): only loopback, and /usr/bin with an
# nmcli of the test's over it. Everything it starts ends with it.
set -uo pipefail
source_dir=$1
build_dir=$2
mode=${3:-login}
here="$source_dir/tests/e2e/run"
input="$build_dir/tools/screen_grab/velquor-screen-input"
data="$source_dir/tools/testbed/data/demo.json"
skip() { echo "SKIP: $*"; exit 77; }

[ "$(id -u)" -eq 0 ] || skip "runs in namespaces of its own and puts a helper in the run's place: needs root"
for tool in unshare dbus-daemon ip sqlite3 Xvfb; do
  command -v "$tool" >/dev/null || skip "no $tool"
done
/usr/bin/python3 -c "import dbus, dbus.mainloop.glib; from gi.repository import GLib" 2>/dev/null ||
  skip "no python3 with dbus and gi for the bus's stand-in"
[ -x "$build_dir/client/Velquor" ] && [ -x "$input" ] && [ -x "$build_dir/tools/helper/velquor-helper" ] ||
  skip "the build has no program, helper or screen input"
if [ -z "${VQ_TEST_IN_NAMESPACE:-}" ]; then
  VQ_TEST_IN_NAMESPACE=1 exec unshare --net --mount -- "$0" "$@"
fi
mount --make-rprivate /
ip link set lo up
# Root's runtime folder of the namespace's own.
[ -d /run/user/0 ] || mkdir -m 700 -p /run/user/0
mount -t tmpfs -o mode=700 tmpfs /run/user/0

work=$(mktemp -d)
run_dir="$work/run"
export TMPDIR="$work/tmp"
mkdir -p "$run_dir" "$TMPDIR"
runner=""
bus_pid=""
service_pid=""
session_bus_pid=""
session_service_pid=""
second=""
mounts=()
finish() {
  if [ -n "$runner" ] && kill -0 "$runner" 2>/dev/null; then
    kill -INT -- "-$runner" 2>/dev/null
    sleep 3
    kill -KILL -- "-$runner" 2>/dev/null
  fi
  [ -n "$second" ] && kill -KILL "$second" 2>/dev/null
  [ -n "$service_pid" ] && kill "$service_pid" 2>/dev/null
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
  [ -n "$session_service_pid" ] && kill "$session_service_pid" 2>/dev/null
  [ -n "$session_bus_pid" ] && kill "$session_bus_pid" 2>/dev/null
  local shots="$build_dir/test-artifacts/quit-hung"
  [ "$mode" = login ] || shots="$shots-$mode"
  mkdir -p "$shots" && cp -f "$run_dir/client.log" "$run_dir/screen.png" "$shots/" 2>/dev/null
  cp -f "$run_dir/second/client.log" "$shots/second-client.log" 2>/dev/null
  # What the run started in sessions of its own names the work folder.
  pkill -KILL -f "$work" 2>/dev/null
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount "${mounts[i]}" 2>/dev/null; done
  umount /run/user/0 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "FAIL: $*"
  echo "--- run-program said:"; tail -n 30 "$work/out"
  echo "--- log (last lines):"; tail -n 80 "$run_dir/client.log" 2>/dev/null
  echo "--- the helper's stand-in:"; cat "$work/helper.calls" "$run_dir/helper.log" 2>/dev/null
  echo "--- the bus's stand-in:"; cat "$work/bus.calls" 2>/dev/null
  echo "--- the session bus's stand-in:"; cat "$work/session-bus.calls" 2>/dev/null
  echo "--- nmcli:"; cat "$work/nmcli.calls" 2>/dev/null
  exit 1
}

# nmcli hangs: an nmcli of the test's in a layer over /usr/bin, which has none of its own here. It
# notes its process (the sleep that it becomes) and its words, and takes no heed of the terminal's
# Ctrl+C, which reaches the run's whole group: only the program's own end can end it. resolvectl,
# whose flush the network reset runs before nmcli, fails at once, as where systemd-resolved does
# not run.
mkdir -p "$work/usr-bin/upper" "$work/usr-bin/work"
cat >"$work/usr-bin/upper/nmcli" <<NMCLI
#!/bin/sh
trap '' INT HUP
echo "\$\$" >>"$work/nmcli.pids"
echo "\$*" >>"$work/nmcli.calls"
exec sleep 600
NMCLI
cat >"$work/usr-bin/upper/resolvectl" <<'RESOLVECTL'
#!/bin/sh
echo "Failed to flush caches: systemd-resolved is not running" >&2
exit 1
RESOLVECTL
chmod 755 "$work/usr-bin/upper/nmcli" "$work/usr-bin/upper/resolvectl"
mount -t overlay overlay \
  -o "lowerdir=/usr/bin,upperdir=$work/usr-bin/upper,workdir=$work/usr-bin/work" /usr/bin ||
  skip "no overlay file system here"
mounts+=(/usr/bin)

# The run's helper: the stand-in in the build's helper's place, which the run starts for root.
mount --bind "$here/hung_helper.py" "$build_dir/tools/helper/velquor-helper" ||
  fail "the helper's stand-in could not take the helper's place"
mounts+=("$build_dir/tools/helper/velquor-helper")
export VQ_HUNG_HELPER_LOG="$work/helper.calls"
: >"$VQ_HUNG_HELPER_LOG"

# The system bus: a bus of the test's own, whose services take every call and answer none.
cat >"$work/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig><type>system</type><listen>unix:path=$work/system_bus_socket</listen>
<auth>EXTERNAL</auth><policy context="default"><allow send_destination="*" eavesdrop="true"/>
<allow eavesdrop="true"/><allow own="*"/></policy></busconfig>
CONF
dbus-daemon --config-file="$work/bus.conf" --nofork --print-address=1 >"$work/bus.address" 2>"$work/bus.err" &
bus_pid=$!
for _ in $(seq 100); do [ -s "$work/bus.address" ] && break; sleep 0.1; done
[ -s "$work/bus.address" ] || skip "dbus-daemon did not start: $(cat "$work/bus.err")"
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/system_bus_socket"
: >"$work/bus.calls"
/usr/bin/python3 "$here/hung_bus_service.py" "$DBUS_SYSTEM_BUS_ADDRESS" "$work/bus.calls" \
  org.freedesktop.resolve1 net.hadess.PowerProfiles org.freedesktop.UPower.PowerProfiles \
  org.freedesktop.NetworkManager 2>"$work/service.err" &
service_pid=$!
for _ in $(seq 100); do grep -q "^ready$" "$work/bus.calls" && break; sleep 0.1; done
grep -q "^ready$" "$work/bus.calls" || fail "the bus's stand-in did not start: $(cat "$work/service.err")"

# The session bus: the user's service manager on it answers the file indexer's first question
# 9 s after it came (the indexer's limit is 10 s), and none after it.
sed -e 's|<type>system</type>|<type>session</type>|' -e "s|$work/system_bus_socket|$work/session_bus_socket|" \
  "$work/bus.conf" >"$work/session-bus.conf"
dbus-daemon --config-file="$work/session-bus.conf" --nofork --print-address=1 \
  >"$work/session-bus.address" 2>"$work/session-bus.err" &
session_bus_pid=$!
for _ in $(seq 100); do [ -s "$work/session-bus.address" ] && break; sleep 0.1; done
[ -s "$work/session-bus.address" ] || skip "dbus-daemon did not start: $(cat "$work/session-bus.err")"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/session_bus_socket"
: >"$work/session-bus.calls"
/usr/bin/python3 "$here/hung_bus_service.py" "$DBUS_SESSION_BUS_ADDRESS" "$work/session-bus.calls" \
  --late GetUnitFileState 9 enabled org.freedesktop.systemd1 2>"$work/session-service.err" &
session_service_pid=$!
for _ in $(seq 100); do grep -q "^ready$" "$work/session-bus.calls" && break; sleep 0.1; done
grep -q "^ready$" "$work/session-bus.calls" ||
  fail "the session bus's stand-in did not start: $(cat "$work/session-service.err")"

setsid env -u DISPLAY -u XDG_RUNTIME_DIR VQ_RUN_DIR="$run_dir" VQ_RUN_PLATFORM=system VQ_RUN_GAME=0 \
  TMPDIR="$TMPDIR" "$source_dir/scripts/run-program" "$build_dir" >"$work/out" 2>&1 &
runner=$!

# shellcheck source=screen_steps.sh
source "$here/screen_steps.sh"
wait_for_program "$runner" "run-program"
grep -q "velquor-helper runs for you (log" "$work/out" || fail "the run did not start its helper"
log_in_as_the_demo_account 90
# The login's start of routing connects to the helper and says hello: the stand-in holds it.
for _ in $(seq 300); do grep -q "^request" "$work/helper.calls" && break; sleep 0.1; done
grep -q "^request" "$work/helper.calls" || fail "routing's start asked the helper nothing"
# Each wait is under way: asked (the stand-ins have it) and not ended (the log tells no end).
log_now=$(cat "$run_dir/client.log")
grep -q "Start proxy" <<<"$log_now" || fail "routing's start was not asked"
grep -qE "Routing cannot start|\] Proxy started|proxy started" <<<"$log_now" &&
  fail "routing's start ended before the quit: the helper's wait is not under way"
grep -q "^org.freedesktop.resolve1 .*FlushCaches$" "$work/bus.calls" ||
  fail "the login's flush of the DNS cache asked the bus nothing"
grep -qE "DNS cache (cleared|the program can flush)|Cannot flush the system's DNS cache" <<<"$log_now" &&
  fail "the flush of the DNS cache ended before the quit: the bus's wait is not under way"
# The indexer's reading has had its late answer and waits for the next (its limit of 10 s from
# then is far from over).
for _ in $(seq 150); do grep -q "Manager.LoadUnit$" "$work/session-bus.calls" && break; sleep 0.1; done
grep -q "^org.freedesktop.systemd1 org.freedesktop.systemd1.Manager.LoadUnit$" \
  "$work/session-bus.calls" || fail "the file indexer's reading did not wait for the session bus"
if [ "$mode" = network-reset ]; then
  # The login's start of routing runs out of time: its error's OK, then the quick-setup tour's
  # "Explore on my own".
  wait_log "Routing cannot start: The helper did not answer" "routing's start did not run out of time" 40
  sleep 1
  hands click 917 487
  sleep 1
  hands click 563 626
  click_entry_to_page 37 528 GeneralSettings "the side bar's settings"
  # The page's foot: "Reset network settings", then the dialog's "Yes, reset".
  hands scroll 760 500 30
  sleep 1
  hands click 1291 545
  sleep 1
  click_until_log 886 493 "\[ResetNetworkConfig\] /usr/bin/nmcli networking off" \
    "the network reset did not run nmcli"
  for _ in $(seq 100); do [ -s "$work/nmcli.pids" ] && break; sleep 0.1; done
  nmcli_pid=$(head -n 1 "$work/nmcli.pids" 2>/dev/null)
  [ -n "$nmcli_pid" ] && kill -0 "$nmcli_pid" 2>/dev/null || fail "nmcli did not start, or ended"
  grep -q "^networking off$" "$work/nmcli.calls" || fail "nmcli was not asked to switch the networking off"
  # Routing on again at the window's top, once the dialog has left (3 s after its Yes, for the
  # reset's notice): its start asks the helper anew.
  sleep 3.5
  requests=$(grep -c "^request" "$work/helper.calls")
  click_until_log 128 34 "Start proxy" "the switch at the window's top did not start routing"
  for _ in $(seq 100); do [ "$(grep -c "^request" "$work/helper.calls")" -gt "$requests" ] && break; sleep 0.1; done
  [ "$(grep -c "^request" "$work/helper.calls")" -gt "$requests" ] || fail "routing's new start asked the helper nothing"
  log_now=$(cat "$run_dir/client.log")
  [ "$(grep -c "Routing cannot start\|\] Proxy started\|proxy started" <<<"$log_now")" -eq 1 ] ||
    fail "routing's new start ended before the quit: the helper's wait is not under way"
  grep -qE "\[ResetNetworkConfig\] (done|command #[0-9]+ \(nmcli)|network connections were restarted" <<<"$log_now" &&
    fail "the network reset ended before the quit: nmcli is not under way"
  kill -0 "$nmcli_pid" 2>/dev/null || fail "nmcli ended before the quit"
fi
# The program's environment, for the second start.
tr '\0' '\n' <"/proc/$program_pid/environ" | grep -E '^(XDG_[A-Z_]*|DBUS_SYSTEM_BUS_ADDRESS|DBUS_SESSION_BUS_ADDRESS|SSL_CERT_FILE|HOME|PATH|TMPDIR)=' >"$work/program.env"

# The quit: Ctrl+C at the run's terminal.
begun=$(date +%s%N)
kill -INT -- "-$runner"
for _ in $(seq 300); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.02; done
ended=$(date +%s%N)
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end after the quit"
took=$(((ended - begun) / 1000000))
echo "the program ended $took ms after the quit"
[ "$took" -lt 2000 ] || fail "the program took $took ms to end after the quit (2000 at most)"
grep -q "Termination requested" "$run_dir/client.log" || fail "the program did not take the quit as one"
findings=$(grep "\[WindowWaits\]" "$run_dir/client.log")
[ -z "$findings" ] || fail "the program waited on the window's thread: $findings"
for _ in $(seq 300); do kill -0 "$runner" 2>/dev/null || break; sleep 0.1; done
kill -0 "$runner" 2>/dev/null && fail "the run did not end after the program"
wait "$runner"
status=$?
runner=""
[ "$status" -eq 0 ] || fail "the run ended with status $status after the quit"
# Nothing the program ran is left: each nmcli it started was ended with it.
while read -r pid; do
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null && fail "nmcli ($pid) still runs after the program: $(tr '\0' ' ' <"/proc/$pid/cmdline")"
done < <(cat "$work/nmcli.pids" 2>/dev/null)

# The instance lock is free: a second start takes it and goes on.
mkdir -p "$run_dir/second"
(cd "$run_dir/second" && exec env -i $(cat "$work/program.env") QT_QPA_PLATFORM=offscreen \
  QTWEBENGINE_DISABLE_SANDBOX=1 "$build_dir/client/Velquor" --logging >"$run_dir/second/out" 2>&1) &
second=$!
for _ in $(seq 300); do
  grep -q "libvelquor version" "$run_dir/second/client.log" 2>/dev/null && break
  kill -0 "$second" 2>/dev/null || break
  sleep 0.1
done
grep -q "libvelquor version" "$run_dir/second/client.log" 2>/dev/null ||
  fail "a second start did not take the instance lock: $(cat "$run_dir/second/out")"
kill -TERM "$second"
for _ in $(seq 300); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
kill -0 "$second" 2>/dev/null && fail "the second start did not end"
wait "$second"
second=""
echo "PASS"
