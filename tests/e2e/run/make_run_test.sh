#!/usr/bin/env bash
# `make run` as a new user meets it: scripts/run-program without a display (so under its private
# Xvfb server) against the testbed with the demo data and the demo game, driven by clicks and
# typing on the screen. It logs in through the form, optimizes Demo Arena, and stops with a
# SIGINT to the run's process group (a Ctrl+C at the terminal).
#   make_run_test.sh road <source-dir> <build-dir>
#     The simulated platform's whole road: the web site's pages that the onboarding and the login
#     form open in the browser (a stand-in of the test's own) are the testbed's, the game's
#     datagrams cross the testbed's bridges to its game server, the game page found routes with
#     pings, the connections page lists the live flow; the run ends with status 0 and leaves no
#     process and no temp folder.
#   make_run_test.sh offline <source-dir> <build-dir>
#     The run as root's `make run` starts it (the helper, the real demo game), in a network
#     namespace that has only loopback and one way out: a veth device with the default routes
#     and the resolver, whose transmit counter counts every packet that would leave the machine.
#     The demo game plays direct with its server in the run's namespace of the demo servers, then
#     its datagrams cross the bridges once the routes apply. None leaves, and the helper's table,
#     policy rule and control group and the demo servers' namespace are gone at the end.
#   make_run_test.sh user <source-dir> <build-dir>
#     The same, with the run as a user's `make run` starts it, which needs neither polkit's
#     daemon nor systemd (this machine runs neither): the run and everything it starts run as a
#     user of the test's own, whose sudo makes the demo servers' namespace, installs the helper
#     (into this mount namespace's own layers over the folders it goes to) and starts it for the
#     user. The testbed runs as the user too, and the same checks hold at the end.
#   make_run_test.sh user_no_icmp <source-dir> <build-dir>
#     A user's run on a system that lets users send no ICMP echo (net.ipv4.ping_group_range
#     "1 0"), whose helper runs as its service does (started for that user before the run): no
#     route can be measured, the game page and its region list say why, and Apply
#     routes captures nothing of the demo game, which goes on playing direct with its server.
#     Pictures of the game page go to the page tour (test-artifacts/pages/game/walk-no-icmp-*).
#   make_run_test.sh root_refused | user_helper_killed | user_helper_replaced | user_run_killed
#       <source-dir> <build-dir>
#     The run's helper and how it ends, without a demo game: root's run whose runtime folder is
#     open to all (the helper refuses it, and the run says why and passes it on to the program);
#     a user's run whose helper is killed before a Ctrl+C (the run ends at once and removes the
#     socket the killed helper left), or is then replaced by one started by hand (whose socket the
#     run leaves); a user's run killed with its whole process group (the helper and its holder end
#     with it, though the run's screen pictures go on).
set -uo pipefail
mode=$1
source_dir=$2
build_dir=$3
input="$build_dir/tools/screen_grab/velquor-screen-input"
data="$source_dir/tools/testbed/data/demo.json"
skip() { echo "SKIP: $*"; exit 77; }

case "$mode" in
  road) platform=sim ;;
  offline | user | user_no_icmp | root_refused | user_helper_killed | user_helper_replaced | \
    user_run_killed)
    platform=system
    [ "$(id -u)" -eq 0 ] || skip "the $mode case runs make run in a namespace of its own: needs root"
    command -v unshare >/dev/null || skip "no unshare"
    case "$mode" in user*) command -v sudo >/dev/null || skip "no sudo" ;; esac
    # Into a network and mount namespace of the test's own, then on below.
    if [ -z "${VQ_TEST_IN_NAMESPACE:-}" ]; then
      VQ_TEST_IN_NAMESPACE=1 exec unshare --net --mount -- "$0" "$@"
    fi
    mount --make-rprivate /
    # Root's runtime folder of the namespace's own: the run's helper listens there, out of sight of
    # everything else on the machine that looks for root's helper at its place.
    [ -d /run/user/0 ] || mkdir -m 700 -p /run/user/0
    mount -t tmpfs -o mode=700 tmpfs /run/user/0
    ip link set lo up
    # The way out: one end of a veth pair whose other end takes what comes and answers nothing.
    ip link add vqexit type veth peer name vqexit-far || skip "no veth devices here"
    # No link-local addresses and fixed neighbours, so the kernel itself sends nothing on it
    # (router solicitations, multicast reports, neighbour queries); the counter counts what
    # programs send.
    for device in vqexit vqexit-far; do
      ip link set "$device" addrgenmode none
      ip link set "$device" up
    done
    ip addr add 192.0.2.2/24 dev vqexit
    ip neigh replace 192.0.2.1 lladdr 02:00:00:00:00:01 dev vqexit nud permanent
    ip route add default via 192.0.2.1 dev vqexit
    ip -6 addr add 2001:db8::2/64 dev vqexit nodad
    ip -6 neigh replace 2001:db8::1 lladdr 02:00:00:00:00:01 dev vqexit nud permanent
    ip -6 route add default via 2001:db8::1 dev vqexit
    # Names are looked up at a resolver behind the way out, so a lookup of an outside host counts;
    # beyond the gateway, so that the query itself goes out (and its name is written down), not
    # only a neighbour query for an address on the link.
    resolv=$(mktemp)
    echo "nameserver 203.0.113.53" >"$resolv"
    mount --bind "$resolv" /etc/resolv.conf
    ;;
  *)
    echo "usage: make_run_test.sh road|offline|user|user_no_icmp|root_refused|user_helper_killed|" \
      "user_helper_replaced|user_run_killed SOURCE BUILD" >&2
    exit 2
    ;;
esac

work=$(mktemp -d)
run_dir="$work/run"
# The run's own temp folder: every temp folder of the run and its children lands here.
export TMPDIR="$work/tmp"
mkdir -p "$run_dir" "$TMPDIR"
runner=""
layers=()
finish() {
  [ -n "${sniffer:-}" ] && kill "$sniffer" 2>/dev/null
  if [ -n "$runner" ] && kill -0 "$runner" 2>/dev/null; then
    kill -INT -- "-$runner" 2>/dev/null
    sleep 5
    kill -KILL -- "-$runner" 2>/dev/null
  fi
  # Screens of the road and the program's log stay for a look.
  local shots="$build_dir/test-artifacts/make-run/$mode"
  mkdir -p "$shots" && cp -f "$work"/shot-*.png "$shots/" 2>/dev/null
  cp -f "$run_dir/client.log" "$shots/" 2>/dev/null
  # What the run started in sessions of its own (the display, the screen pictures, the testbed)
  # names the work folder: a run that failed leaves none of it.
  pkill -KILL -f "$work" 2>/dev/null
  for folder in "${layers[@]}"; do umount "$folder" 2>/dev/null; done
  rm -rf "$work"
  [ -n "${resolv:-}" ] && rm -f "$resolv"
  if [ -n "${user_helper:-}" ]; then kill "$user_helper" 2>/dev/null; wait "$user_helper" 2>/dev/null; fi
  # The user's runtime folder was made for this test on the machine's /run: it goes too.
  if [ -n "${made_user_runtime:-}" ]; then
    umount "$made_user_runtime" 2>/dev/null
    rmdir "$made_user_runtime" 2>/dev/null
  fi
}
trap finish EXIT
fail() {
  echo "FAIL: $*"
  echo "--- run-program said:"; tail -n 40 "$work/out"
  echo "--- log (last lines):"; tail -n 60 "$run_dir/client.log" 2>/dev/null
  echo "--- helper:"; cat "$run_dir/helper.log" "$work/user-helper.log" 2>/dev/null
  echo "--- testbed:"; tail -n 20 "$run_dir/testbed.err" "$run_dir/demo-servers.err" 2>/dev/null
  exit 1
}
# The user of the user cases: an entry of its own in this mount namespace's passwd and group,
# sudo without a password (as a user who typed it once), its runtime folder; in the case without
# ICMP the helper started for it as its service starts it, in the other the run starts it.
run_uid=0
as_run_user=()
case "$mode" in user*) user_case=yes ;; *) user_case="" ;; esac
if [ -n "$user_case" ]; then
  # A user of each case's own: the cases run side by side, and each makes and removes the user's
  # runtime folder on the machine's /run.
  case "$mode" in
    user) run_uid=4343 run_user=vqplayer ;;
    user_no_icmp) run_uid=4344 run_user=vqplayer2 ;;
    user_helper_killed) run_uid=4345 run_user=vqplayer3 ;;
    user_run_killed) run_uid=4346 run_user=vqplayer4 ;;
    user_helper_replaced) run_uid=4347 run_user=vqplayer5 ;;
  esac
  for table in passwd group shadow; do
    cp -p "/etc/$table" "$work/$table"
    mount --bind "$work/$table" "/etc/$table"
  done
  echo "$run_user:x:$run_uid:$run_uid::$work/home:/bin/sh" >>/etc/passwd
  echo "$run_user:x:$run_uid:" >>/etc/group
  echo "$run_user:*:19000:0:99999:7:::" >>/etc/shadow
  mount -t tmpfs -o mode=755 tmpfs /etc/sudoers.d
  echo "$run_user ALL=(root) NOPASSWD: ALL" >"/etc/sudoers.d/$run_user"
  chmod 440 "/etc/sudoers.d/$run_user"
  grep -q NOPASSWD <<<"$(sudo -l -U "$run_user" -n 2>/dev/null)" || skip "sudo does not read /etc/sudoers.d"
  # Users may send pings, as on a Debian system whose service manager sets the kernel's default
  # (this namespace's own setting: a new namespace allows no group); the case without ICMP keeps
  # them closed, as some containers do.
  if [ "$mode" = user ]; then
    echo "0 2147483647" >/proc/sys/net/ipv4/ping_group_range
  else
    echo "1 0" >/proc/sys/net/ipv4/ping_group_range
  fi
  if [ ! -d "/run/user/$run_uid" ]; then
    mkdir -p "/run/user/$run_uid"
    made_user_runtime="/run/user/$run_uid"
  fi
  mount -t tmpfs -o "mode=700,uid=$run_uid,gid=$run_uid" tmpfs "/run/user/$run_uid"
  # The run's folders are the user's; the tables above stay root's.
  mkdir -p "$work/home"
  chown "$run_uid:$run_uid" "$work/home" "$run_dir" "$TMPDIR"
  chmod 755 "$work"
  if [ "$mode" = user_no_icmp ]; then
    "$build_dir/tools/helper/velquor-helper" --uid "$run_uid" --runtime-dir "/run/user/$run_uid" \
      >"$work/user-helper.log" 2>&1 &
    user_helper=$!
    for _ in $(seq 50); do [ -S "/run/user/$run_uid/velquor/helper.socket" ] && break; sleep 0.1; done
    [ -S "/run/user/$run_uid/velquor/helper.socket" ] || fail "the user's helper did not start"
  else
    # The run installs the helper and its polkit action with sudo: into this namespace's own
    # layers over the folders they go to, never the machine's.
    helper_path=$("$source_dir/scripts/install-helper" --path "$build_dir")
    # The folder above the helper's own, where an install may have to make it.
    helper_parent=$(dirname "$(dirname "$helper_path")")
    helper_parent_was_there=no
    [ -d "$helper_parent" ] && helper_parent_was_there=yes
    for folder in "$(dirname "$(dirname "$(dirname "$helper_path")")")" /usr/share/polkit-1; do
      [ -d "$folder" ] || skip "no $folder to lay the helper's install over"
      layer="$work/layer${folder//\//-}"
      mkdir -p "$layer/upper" "$layer/work"
      mount -t overlay overlay -o "lowerdir=$folder,upperdir=$layer/upper,workdir=$layer/work" \
        "$folder" || skip "no overlay mount over $folder here"
      layers+=("$folder")
    done
  fi
  # The user reaches the checkout and the build even below a folder closed to other accounts,
  # in this namespace (its helper and the demo servers' namespace are seen by every process).
  "$source_dir/tests/support/run-past-closed-folders" --here "$source_dir" "$build_dir" ||
    fail "the checkout could not be opened to the user"
  as_run_user=(setpriv "--reuid=$run_uid" "--regid=$run_uid" --init-groups env "HOME=$work/home"
    "XDG_RUNTIME_DIR=/run/user/$run_uid")
fi
# Packets sent on the way out (this namespace's /proc/net/dev: the tenth number after the name).
exit_packets() { awk '$1 == "vqexit:" {print $11}' /proc/net/dev; }

# The cases of the helper's lifetime play no game: nothing of theirs reaches out.
case "$mode" in
  root_refused | user_helper_killed | user_helper_replaced | user_run_killed) lifetime=yes ;;
  *) lifetime="" ;;
esac
run_env=()
if [ -n "$lifetime" ]; then run_env=(VQ_RUN_GAME=0); fi
if [ "$mode" = road ]; then
  # The browser: it writes down each address it is to open, and fetches it as a browser would
  # when it is on this machine (nothing else is fetched).
  mkdir -p "$work/bin"
  cat >"$work/bin/xdg-open" <<EOF
#!/bin/sh
echo "\$1" >>"$work/browsed"
case "\$1" in
  https://localhost:*) curl -s --cacert "\$SSL_CERT_FILE" -w '\n%{http_code}\n' "\$1" >>"$work/pages" ;;
esac
EOF
  chmod 755 "$work/bin/xdg-open"
  run_env=("PATH=$work/bin:$PATH")
fi
if [ "$mode" = root_refused ]; then
  # A runtime folder open to all, as some containers give root's.
  open_runtime="$work/open-runtime"
  mkdir -m 1777 "$open_runtime"
  run_env+=("XDG_RUNTIME_DIR=$open_runtime")
fi

# The run in a process group of its own, as a job at a terminal is.
if [ "$mode" != road ] && [ -z "$lifetime" ]; then
  # What arrives at the far end is written down, to name what would have left.
  if command -v python3 >/dev/null; then
    python3 "$source_dir/tests/e2e/run/leak_sniffer.py" vqexit-far "$work/leaks" &
    sniffer=$!
    sleep 0.5
  fi
  # The kernel's own report of the new address's multicast groups goes out within a second or
  # two of its making: the count starts once the way out has been quiet for two seconds.
  before=$(exit_packets)
  [ -n "$before" ] || fail "no counter on the way out"
  for _ in $(seq 10); do
    sleep 2
    [ "$(exit_packets)" = "$before" ] && break
    before=$(exit_packets)
  done
  : >"$work/leaks"
  # The counter counts: a datagram to an outside address goes out on it.
  echo probe | socat - UDP:198.51.100.1:9 2>/dev/null
  [ "$(exit_packets)" -gt "$before" ] || fail "a datagram to the outside was not counted"
  before=$(exit_packets)
fi
setsid "${as_run_user[@]}" env -u DISPLAY VQ_RUN_DIR="$run_dir" VQ_RUN_PLATFORM="$platform" \
  TMPDIR="$TMPDIR" "${run_env[@]}" "$source_dir/scripts/run-program" "$build_dir" >"$work/out" 2>&1 &
runner=$!

# shellcheck source=screen_steps.sh
source "$source_dir/tests/e2e/run/screen_steps.sh"
wait_for_program "$runner" "run-program"
shot() { cp -f "$run_dir/screen.png" "$work/shot-$1.png" 2>/dev/null; }

# Ctrl+C at the terminal: the run's whole process group gets SIGINT. The run ends with status 0,
# the program closed in order, and nothing of the run is left.
stop_with_ctrl_c() {
  kill -INT -- "-$runner"
  for _ in $(seq 400); do kill -0 "$runner" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$runner" 2>/dev/null && fail "the run did not end after Ctrl+C"
  wait "$runner"
  status=$?
  runner=""
  if [ -n "${sniffer:-}" ]; then kill "$sniffer" 2>/dev/null; wait "$sniffer" 2>/dev/null; sniffer=""; fi
  [ "$status" = 0 ] || fail "the run ended with status $status"
  grep -qi "segmentation fault\|core dumped" "$work/out" && fail "the program crashed at the stop"
  grep -q "QApplication::exec returned" "$run_dir/client.log" || fail "the program did not close in order"
  left=$(pgrep -f "$run_dir|$work" | grep -v "^$$\$")
  [ -z "$left" ] && left=$(pgrep -x Velquor | while read -r p; do
    grep -qz "^VQ_RUN_DIR=$run_dir$" "/proc/$p/environ" 2>/dev/null && echo "$p"; done)
  [ -z "$left" ] || fail "processes of the run are left: $(ps -o pid,args -p "$(echo "$left" | paste -sd,)")"
  # Qt keeps its own runtime files out of a runtime folder open to all, in a temp folder of its own.
  if [ "$mode" = root_refused ]; then rm -rf "$TMPDIR/runtime-root"; fi
  [ -z "$(ls -A "$TMPDIR")" ] || fail "temp folders are left: $(ls -A "$TMPDIR")"
}

# The helper of a user's run, as its holder named it, and that holder.
user_socket="/run/user/$run_uid/velquor/helper.socket"
helper_of_run() {
  sed -n 's/^hold-helper: velquor-helper runs as process \([0-9]*\)$/\1/p' "$run_dir/helper.log"
}
holder_of_run() { pgrep -f "hold-helper [^ ]* $run_uid /run/user/$run_uid\$"; }
# Waits up to 30 s for the process to end.
ends() {
  for _ in $(seq 300); do [ -d "/proc/$1" ] || return 0; sleep 0.1; done
  return 1
}
if [ -n "$lifetime" ]; then
  wait_log "\[AppUpdater\] No update available" "the program did not reach the login page" 90
fi
case "$mode" in
  root_refused)
    # Nothing routes before a login: no error yet.
    ! grep -q "Routing cannot start" "$run_dir/client.log" || fail "an error before the login"
    refusal="the runtime folder $open_runtime may be written to by other users (mode 1777)"
    grep -qF "velquor-helper did not start: $refusal" "$work/out" ||
      fail "the run did not say why its helper refused"
    grep -qzF "VELQUOR_HELPER_REFUSAL=$refusal" "/proc/$program_pid/environ" ||
      fail "the program was not told the helper's refusal"
    stop_with_ctrl_c
    echo "PASS"
    exit 0
    ;;
  user_helper_killed)
    grep -q "velquor-helper runs for you (log" "$work/out" || fail "the run did not start the helper"
    helper_pid=$(helper_of_run)
    [ -n "$helper_pid" ] || fail "the helper's holder did not name it"
    # Killed by a signal it cannot catch: its socket stays.
    kill -KILL "$helper_pid"
    ends "$helper_pid" || fail "the helper did not end at a KILL"
    [ -S "$user_socket" ] || fail "the killed helper left no socket"
    stop_with_ctrl_c
    [ ! -e "$user_socket" ] || fail "the killed helper's socket was left"
    [ -z "$(holder_of_run)" ] || fail "the helper's holder was left"
    # What the run installed stays for the program, until it is removed (this namespace's layers).
    policy=/usr/share/polkit-1/actions/com.velquor.helper.policy
    [ -x "$helper_path" ] && [ -f "$policy" ] || fail "the run did not install the helper"
    "$source_dir/scripts/install-helper" --remove "$build_dir" >/dev/null ||
      fail "the helper's install could not be removed"
    [ ! -e "$helper_path" ] && [ ! -e "$policy" ] || fail "the helper's install was left"
    [ ! -e "$(dirname "$helper_path")" ] || fail "the helper's folder was left"
    if [ "$helper_parent_was_there" = no ]; then
      [ ! -e "$helper_parent" ] || fail "the folder the install made for the helper was left"
    fi
    echo "PASS"
    exit 0
    ;;
  user_helper_replaced)
    grep -q "velquor-helper runs for you (log" "$work/out" || fail "the run did not start the helper"
    helper_pid=$(helper_of_run)
    kill -KILL "$helper_pid"
    ends "$helper_pid" || fail "the helper did not end at a KILL"
    # Started by hand as the program's advice says, in the run's runtime folder.
    "$build_dir/tools/helper/velquor-helper" --uid "$run_uid" --runtime-dir "/run/user/$run_uid" \
      >"$work/user-helper.log" 2>&1 &
    user_helper=$!
    for _ in $(seq 50); do grep -q "serving uid" "$work/user-helper.log" && break; sleep 0.1; done
    grep -q "serving uid" "$work/user-helper.log" || fail "the helper started by hand did not serve"
    stop_with_ctrl_c
    [ -S "$user_socket" ] && [ -d "/proc/$user_helper" ] ||
      fail "the run took the socket of the helper started by hand"
    echo "PASS"
    exit 0
    ;;
  user_run_killed)
    grep -q "velquor-helper runs for you (log" "$work/out" || fail "the run did not start the helper"
    helper_pid=$(helper_of_run)
    holder=$(holder_of_run)
    [ -n "$helper_pid" ] && [ -n "$holder" ] || fail "no helper or holder of the run"
    # The run's whole process group is killed, as a closed terminal's may be; its children in
    # sessions of their own (the screen pictures, the display, the testbed) live on.
    kill -KILL -- "-$runner"
    wait "$runner" 2>/dev/null
    runner=""
    ends "$helper_pid" || fail "the helper outlived its run"
    ends "$holder" || fail "the helper's holder outlived its run"
    [ ! -e "$user_socket" ] || fail "the helper left its socket"
    echo "PASS"
    exit 0
    ;;
esac

grep -q "how to start and stop\|start another with\|plays on the simulated host" "$work/out" ||
  fail "the printout does not say how to play the demo game"
if [ "$mode" = user ]; then
  grep -q "velquor-helper runs for you (log" "$work/out" ||
    fail "the run did not start the helper for the user"
fi
wait_log "\[AppUpdater\] No update available" "the program did not reach the login page" 90
sleep 3
email=$(sed -n 's/^    "email": *"\([^"]*\)".*/\1/p' "$data" | head -n 1)
password=$(sed -n 's/^    "password": *"\([^"]*\)".*/\1/p' "$data" | head -n 1)
ready=$(head -n 1 "$run_dir/testbed.out")
port=$(sed -n 's/.*"https":\[\([0-9]*\).*/\1/p' <<<"$ready")
if [ "$mode" = road ]; then
  open_the_web_sites_pages
  site="https://localhost:$port"
  tags="utm_source=Software_V5&utm_medium=Login"
  expected="$site/register?$tags&utm_campaign=onboarding_register&utm_content=alwayson
$site/password/reset?$tags&utm_campaign=button_password&utm_content=alwayson
$site/register?$tags&utm_campaign=button_register&utm_content=alwayson"
  for _ in $(seq 50); do [ "$(grep -c "^[0-9][0-9][0-9]$" "$work/pages" 2>/dev/null)" -ge 3 ] && break; sleep 0.1; done
  [ "$(cat "$work/browsed" 2>/dev/null)" = "$expected" ] ||
    fail "the browser was asked for other addresses than the testbed's pages: $(cat "$work/browsed")"
  [ "$(grep -cx 200 "$work/pages")" = 3 ] && [ "$(grep -c "<h1>Create an account" "$work/pages")" = 2 ] &&
    grep -q "<h1>Reset the password" "$work/pages" ||
    fail "the testbed did not answer its pages: $(cat "$work/pages")"
  shot web-site-pages
  type_the_login "$email" "$password"
else
  log_in_through_the_form "$email" "$password"
fi
wait_log "Saving login credentials" "the login through the form did not go through" 60
sleep 4
shot home
# The testbed's control resources.
testbed() { curl -s --cacert "$run_dir/testbed-ca.pem" "https://localhost:$port$1"; }
# Datagrams the testbed's game server has had from the demo game playing direct (from the demo
# servers' side of their veth pair).
direct_datagrams() {
  testbed /testbed/game-server | grep -o '"169\.254\.77\.1:[0-9]*":[0-9]*' |
    sed 's/.*://' | awk '{n += $1} END {print n + 0}'
}

if [ "$mode" = user_no_icmp ]; then
  # The game page before and after, into the page tour: run-program saves the screen every 2 s.
  tour="$build_dir/test-artifacts/pages/game"
  mkdir -p "$tour"
  page_shot() { sleep 2.5; cp -f "$run_dir/screen.png" "$tour/walk-no-icmp-$1.png"; }
  open_demo_game
  page_shot 1-game
  # The list says first why no region has a ping.
  choose_europe 381
  page_shot 2-regions
  apply_demo_routes from_list
  wait_log "\[GamePage\] Apply automatic routes" "Apply routes was not pressed on Demo Arena" 30
  page_shot 3-applied
else
  optimize_demo_game
  wait_log "\[GamePage\] Apply automatic routes" "optimize was not pressed on Demo Arena" 30
  grep -q "\[GamePage\] Custom regions pings update done" "$run_dir/client.log" ||
    fail "the game page's regions got no pings"
  grep -qE "Found [1-9][0-9]* routes" "$run_dir/client.log" || fail "the route search found no route"
fi

# The game's datagrams reach its server through the bridges: data messages on the bridges.
game_crossed_the_bridges() {
  local crossed="" data_through
  for _ in $(seq 200); do
    data_through=$(testbed /testbed/bridge/counters |
      grep -o '"received":{[^}]*"data":[0-9]*' | sed 's/.*"data"://' | awk '{n += $1} END {print n + 0}')
    [ "${data_through:-0}" -gt 50 ] && crossed=yes && break
    sleep 0.1
  done
  [ -n "$crossed" ] || fail "no game datagram crossed the bridges ($(testbed /testbed/bridge/counters))"
}

if [ "$mode" = user_no_icmp ]; then
  # Nothing could be measured, so nothing of the game is taken: no flow is proxied, and the game
  # goes on playing direct with its server, answered.
  grep -q "ICMP echo is unavailable" "$run_dir/client.log" ||
    fail "the program did not find that it may send no ICMP echo"
  grep -q "\[GamePage\] No route for application #5000 (Demo Arena): the choice is not applied, this system lets it send no ICMP echo" \
    "$run_dir/client.log" || fail "the game page did not refuse the routes for their cause"
  played=$(direct_datagrams)
  sleep 10
  [ "$(direct_datagrams)" -gt "$played" ] ||
    fail "the demo game stopped playing direct with its server once the routes applied"
  ! grep -qE "\[demoarena \(pid [0-9]+\) / Demo Arena\] -> proxify" "$run_dir/client.log" ||
    fail "the proxy took flows of the demo game that has no route"
  shot no-icmp
elif [ "$mode" = road ]; then
  game_crossed_the_bridges
  # The connections page (the program shows it once the routes apply) lists the game's flows:
  # the proxy took them for Demo Arena, and the page's picture is kept beside the test's output.
  wait_log "\[demoarena \(pid [0-9]+\) / Demo Arena\] -> proxify" \
    "the proxy took no flow of the demo game" 30
  sleep 3
  shot connections
else
  # The real demo game played direct with its server at its public address, in the run's
  # namespace of the demo servers, before the routes applied; then the helper steered it into the
  # program and its datagrams crossed the bridges.
  grep -q '"udp_senders":{[^}]*"169\.254\.77\.1:' <<<"$(testbed /testbed/game-server)" ||
    fail "the demo game did not play direct with its server ($(testbed /testbed/game-server))"
  game_crossed_the_bridges
  # The proxy took its flows for Demo Arena, as the connections page lists them.
  wait_log "\[demoarena \(pid [0-9]+\) / Demo Arena\] -> proxify" \
    "the proxy took no flow of the demo game" 30
  # The game's TCP session, open since before the routes applied, was closed for it to connect
  # again through the program (by the helper, for a user's program, which may not close it).
  ! grep -q "Close TCP connection .* failed" "$run_dir/client.log" ||
    fail "a connection of the game could not be closed: $(grep "Close TCP connection" "$run_dir/client.log")"
  wait_log "\[TCP\] [^ ]+ -> 11\.77\.0\.1:$(sed -n 's/.*--tcp-port \([0-9]*\).*/\1/p' "$work/out" | head -n 1) \[demoarena \(pid [0-9]+\) / Demo Arena\] -> proxify" \
    "the game's TCP session did not connect again through the program" 20
  if [ "$mode" = user ]; then
    # Everything of the run is the user's: the program, the game and the testbed.
    game_pid=$(sed -n 's/.*"Demo Arena" plays (pid \([0-9]*\).*/\1/p' "$work/out")
    testbed_pid=$(pgrep -x velquor-testbed | while read -r p; do
      tr '\0' ' ' <"/proc/$p/cmdline" 2>/dev/null | grep -q -- "--ca-out $run_dir/" && echo "$p"; done)
    for pid in "$program_pid" "$game_pid" "$testbed_pid"; do
      [ -n "$pid" ] && [ -d "/proc/$pid" ] || fail "a process of the run is missing ($program_pid, $game_pid, $testbed_pid)"
      [ "$(stat -c %u "/proc/$pid")" = "$run_uid" ] ||
        fail "$(cat "/proc/$pid/comm") runs as uid $(stat -c %u "/proc/$pid"), not the user's"
    done
    # The testbed was started with the capability that opens its game server in the demo
    # servers' namespace; none of its threads keeps any once it serves.
    held=$(grep -hE "^Cap(Prm|Eff|Amb):" /proc/"$testbed_pid"/task/*/status | grep -v "0000000000000000$")
    [ -z "$held" ] || fail "the user's testbed still holds capabilities: $held"
  fi
  sleep 15
  shot routed
  # Pages that reach out when they open: the network analyzer, PC Boost, multi-internet, the
  # traffic shaper, the settings.
  for entry in 316:Diagnostics 369:PerformanceBoost 422:MultiInternet 475:TrafficShaper \
    528:GeneralSettings; do
    click_entry_to_page 37 "${entry%%:*}" "${entry#*:}" "the side bar's ${entry#*:} entry"
    # The page stays a moment for what it asks for as it opens.
    sleep 2
  done
  sleep 5
fi

stop_with_ctrl_c

# The game routed in this run is one of the recent games that the next start reads (they keep
# the quick-setup tour from coming back), though the run ended with a Ctrl+C.
if [ "$mode" != user_no_icmp ]; then
  recent=$(sqlite3 "$run_dir/config/Velquor/storage.db" \
    "SELECT value FROM state__text WHERE name = 'recent_apps'" 2>&1)
  [ "$recent" = 5000 ] || fail "the recent games stored at the end are not Demo Arena's: '$recent'"
fi

if [ "$mode" != road ]; then
  # The routed run's log tells what this system does, not Windows' tools, libraries and keys.
  windows=$(grep -E "advfirewall|nvml\.dll|handler\.exe|registry keys|registry of installed|WMI|Windows DNS|GetModuleFileName|WinpkFilter|Winpkfilter|winpkf_thread|MSTCP|NDIS|WFP|CreateToolhelp32Snapshot|Toolhelp|access rights|uiAccess|runasadmin|Nfsdk|nfsdk driver|NFSDK|Windows uses local DNS|Current DNS: Windows|Windows Performance|Windows Update|Windows Firewall|Windows version|NTFS|WSAIoctl|GLE=|powercfg|netsh" "$run_dir/client.log")
  [ -z "$windows" ] || fail "the log speaks of Windows: $windows"
  # The run keeps its caches in its own folder, not the user's.
  if [ -n "$user_case" ] && [ -e "$work/home/.cache" ]; then
    fail "the run wrote into the user's own cache folder: $(find "$work/home/.cache" -maxdepth 2 | head -5)"
  fi
  # What this system lacks is said once, not at every tick.
  unavailable=$(grep -c "\[RamCleanup\] Unavailable" "$run_dir/client.log")
  [ "$unavailable" -le 1 ] || fail "the log says $unavailable times that the RAM cleaner is unavailable"
  after=$(exit_packets)
  [ "$after" = "$before" ] || fail "$((after - before)) packets would have left the machine:
$(grep -v "198.51.100.1 9$" "$work/leaks" 2>/dev/null | sort | uniq -c)"
  # What the kernel lists is read whole before it is searched: ip and nft write a line at a time,
  # and a grep -q that ends at its first match before the next write leaves them a SIGPIPE, which
  # pipefail would read as no match.
  ! grep -q "lookup 1448148992\|fwmark 0x5651" <<<"$(ip rule)" || fail "the helper's policy rule is left"
  ! grep -q ": vqd[0-9]" <<<"$(ip -o link)" || fail "the demo servers' veth pair is left"
  [ -z "$(ip route show 11.77.0.0/30)" ] || fail "the route to the demo servers is left"
  demo_netns=$(sed -n "s/.*servers are in the network namespace \([^ ]*\) .*/\1/p" "$work/out")
  [ -n "$demo_netns" ] || fail "the run did not name the demo servers' namespace"
  ! grep -q "^$demo_netns\b" <<<"$(ip netns list)" || fail "the demo servers' namespace is left"
  netns=$(stat -L -c %i /proc/self/ns/net)
  [ -z "$(find /sys/fs/cgroup -maxdepth 3 -name "velquor-$run_uid-$netns" 2>/dev/null)" ] ||
    fail "the helper's control group is left"
  if command -v nft >/dev/null; then
    ! grep -q "velquor_$run_uid\b" <<<"$(nft list tables)" || fail "the helper's nftables table is left"
  fi
fi
echo "PASS"
