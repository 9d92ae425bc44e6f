#!/usr/bin/env bash
# make run's holder of the helper (scripts/hold-helper), ended every way a run can end it: its
# input closed (the run's end), a TERM and a KILL of the holder itself. Each time the helper ends
# with its holder and undoes what its program set up (the game back in its own control group, the
# policy rule gone), and leaves no socket. A helper file that someone other than root may change,
# or swap through its folder, is never started. Runs as root in a network and mount namespace of
# its own; elsewhere it skips.
#   hold_helper_test.sh <source-dir> <helper> <helper_test_program>
set -uo pipefail
source_dir=$1
built_helper=$2
test_program=$3
skip() {
  echo "SKIP: $*"
  exit 77
}
[ "$(id -u)" -eq 0 ] || skip "the helper runs as root"
command -v unshare >/dev/null || skip "no unshare"
if [ -z "${VQ_TEST_IN_NAMESPACE:-}" ]; then
  VQ_TEST_IN_NAMESPACE=1 exec unshare --net --mount -- "$0" "$@" || skip "no namespaces here"
fi
mount --make-rprivate /
ip link set lo up
# Shaping, which the test program starts, needs an uplink.
ip link add vqh0 type veth peer name vqh1 || skip "no veth devices here"
ip addr add 10.8.0.1/24 dev vqh0
ip link set vqh0 up
ip link set vqh1 up
ip route add default via 10.8.0.2

hold="$source_dir/scripts/hold-helper"
work=$(mktemp -d)
game="" holder="" helper_pid="" program_PID=""
finish() {
  for pid in "$program_PID" "$holder" "$helper_pid" "$game"; do
    [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "FAIL: $*"
  echo "--- holder and helper:"
  cat "$work/holder.log" 2>/dev/null
  exit 1
}
# The helper where only root may change it (the build tree's folders may be anyone's).
helper="$work/bin/velquor-helper"
mkdir -p "$work/bin"
install -m 0755 "$built_helper" "$helper"
runtime="$work/runtime"
mkdir -m 0700 "$runtime"
socket="$runtime/velquor/helper.socket"
sleep 600 8>&- &
game=$!
own_group=$(cat "/proc/$game/cgroup")

# Waits up to `tenths` tenths of a second for `condition` (a command).
eventually() {
  local tenths=$1
  shift
  for _ in $(seq "$tenths"); do
    "$@" && return 0
    sleep 0.1
  done
  "$@"
}
log_says() { grep -q "$1" "$work/holder.log"; }
gone() { [ ! -d "/proc/$1" ]; }
steered() { [ "$(cat "/proc/$game/cgroup")" != "$own_group" ]; }
# The rules read whole before they are searched: ip writes a line at a time, and a grep -q that
# ends at the first match before ip's next write leaves it a SIGPIPE, which pipefail reads as a
# missing rule.
policy_rule() { grep -q "fwmark 0x5651" <<<"$(ip rule)"; }

for way in input TERM KILL; do
  echo "== the holder ended by: $way"
  : >"$work/holder.log"
  exec 8> >(exec setsid "$hold" "$helper" 0 "$runtime" >/dev/null 2>"$work/holder.log")
  holder=$!
  eventually 100 log_says "serving uid 0" || fail "the helper did not start"
  helper_pid=$(sed -n 's/^hold-helper: velquor-helper runs as process \([0-9]*\)$/\1/p' \
    "$work/holder.log")
  [ -n "$helper_pid" ] || fail "the holder did not say the helper's process"
  # A program that routes the game and shapes, then waits.
  coproc program { exec "$test_program" "$socket" "$game" 8>&- 2>/dev/null; }
  read -r -t 20 ready <&"${program[0]}"
  [ "${ready:-}" = ready ] || fail "the test program was not served"
  steered || fail "the game was not moved"
  policy_rule || fail "the helper's policy rule is not there"
  case "$way" in
    input) exec 8>&- ;;
    TERM) kill -TERM "$holder" ;;
    KILL) kill -KILL "$holder" ;;
  esac
  eventually 200 gone "$helper_pid" || fail "the helper outlived its holder ($way)"
  eventually 200 gone "$holder" || fail "the holder did not end ($way)"
  steered && fail "the game was left in the helper's control group ($way)"
  policy_rule && fail "the helper's policy rule was left ($way)"
  [ -e "$socket" ] && fail "the helper's socket was left ($way)"
  log_says "everything set up is undone" || fail "the helper did not stop in order ($way)"
  kill "$program_PID" 2>/dev/null
  wait "$program_PID" 2>/dev/null
  program_PID=""
  exec 8>&-
done

echo "== files root does not run"
stranger="$work/stranger"
mkdir -m 0755 "$stranger"
install -m 0755 -o 65534 "$built_helper" "$stranger/theirs"
install -m 0777 "$built_helper" "$stranger/open"
open_folder="$work/open"
mkdir -m 0777 "$open_folder"
install -m 0755 "$built_helper" "$open_folder/velquor-helper"
while read -r path says; do
  : >"$work/holder.log"
  "$hold" "$path" 0 "$runtime" </dev/null 2>"$work/holder.log"
  status=$?
  [ "$status" -eq 1 ] || fail "$path: the holder ended with $status"
  log_says "not run as root: .*$says" || fail "$path: the holder did not say \"$says\""
  log_says "serving" && fail "$path was run as root"
done <<EOF
$stranger/theirs belongs to uid 65534, not to root
$stranger/open may be written to by other users (mode 777)
$open_folder/velquor-helper $open_folder may be written to by other users (mode 777)
$work/missing does not exist
EOF
echo "== the path checked is the path run"
# What runs instead of the helper where the holder runs what it did not check.
impostor="$work/impostor"
mkdir -m 0755 "$impostor"
printf '#!/bin/sh\necho ran >"%s"\n' "$work/impostor-ran" >"$impostor/velquor-helper"
chmod 0755 "$impostor/velquor-helper"
chown 65534 "$impostor/velquor-helper"
# A link to the helper that is swapped for one to the impostor once the holder has resolved it:
# realpath is where the holder checks the path, so a stand-in of it swaps the link just after.
link="$work/bin/current"
shim="$work/shim"
mkdir -m 0755 "$shim"
printf '#!/bin/sh\n"%s" "$@"\nstatus=$?\nln -sfn "%s" "%s"\nexit $status\n' \
  "$(command -v realpath)" "$impostor/velquor-helper" "$link" >"$shim/realpath"
chmod 0755 "$shim/realpath"
# A bare name, which the holder resolves in its working folder (the helper's) where PATH finds the
# impostor first.
while read -r case path folder search; do
  echo "-- $case"
  rm -f "$work/impostor-ran"
  ln -sfn "$helper" "$link"
  : >"$work/holder.log"
  exec 8> >(cd "$folder" && exec setsid env PATH="$search" "$hold" "$path" 0 "$runtime" \
    >/dev/null 2>"$work/holder.log")
  holder=$!
  eventually 100 log_says "serving uid 0" || fail "$case: the helper did not start"
  [ -e "$work/impostor-ran" ] && fail "$case: the holder ran what it had not checked"
  exec 8>&-
  eventually 200 gone "$holder" || fail "$case: the holder did not end"
  holder=""
done <<CASES
a-swapped-link $link / $shim:$PATH
a-bare-name velquor-helper $work/bin $impostor:$PATH
CASES
echo "PASS"
