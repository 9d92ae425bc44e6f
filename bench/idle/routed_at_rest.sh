#!/usr/bin/env bash
# The program at rest as a user's `make run` starts it, per thread and per page: what each of the
# installed program's threads costs of one core (user and system time from
# /proc/<pid>/task/<tid>/stat over a window), first just after the login with nothing routed, then
# with the demo game routed at its own rate on every page that the side bar opens, on the routed
# connection's details and on the game's own page, each window a rest after the last input; and the client log's lines a minute and the frames the windows drew (the render
# loop's own lines, qt.scenegraph.time.renderloop) meanwhile. Run by hand, as root (it makes a
# user of its own, as the end-to-end run of a user does, in a network and mount namespace of its
# own, with the helper installed into layers over the folders it goes to); never by ctest:
#
#   bench/idle/routed_at_rest.sh [SOURCE [BUILD]] [--rest S] [--window S] [--windows N]
#                                [--hold S] [--pages NAME,...]
#
# SOURCE gives scripts/run-program, BUILD the program (default: this checkout and its build/).
# Each page's figure is the median of N windows (default 3 windows of 10 s after 60 s of rest).
# --pages measures only the routed pages named (their names in the page loader's log line, as
# ConnectionPage,ConnectionDetails,HomePage); the run still opens every page on its way.
# VQ_RUN_PLATFORM=sim measures the simulated platform's run instead, as the calling user (its
# demo game's datagrams are then carried by the simulated divert: no helper, no flow-divert
# threads).
# --hold S keeps the program running S seconds more on the last page measured after the last
# window, with its threads listed, for perf or strace to attach to from outside: with --pages, on
# the last page named (the run ends there); without, on Profile, the last page.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build_dir=""
rest=60 window=10 windows=3 hold=0 pages=""
positional=()
while [ $# -gt 0 ]; do
  case "$1" in
    --rest) rest=$2; shift 2 ;;
    --window) window=$2; shift 2 ;;
    --windows) windows=$2; shift 2 ;;
    --hold) hold=$2; shift 2 ;;
    --pages) pages=",$2,"; shift 2 ;;
    *) positional+=("$1"); shift ;;
  esac
done
[ ${#positional[@]} -ge 1 ] && source_dir=$(cd "${positional[0]}" && pwd)
build_dir=${positional[1]:-$source_dir/build}
build_dir=$(cd "$build_dir" && pwd)
platform=${VQ_RUN_PLATFORM:-system}
input="$build_dir/tools/screen_grab/velquor-screen-input"
data="$source_dir/tools/testbed/data/demo.json"
skip() { echo "cannot run: $*" >&2; exit 77; }

if [ "$platform" = system ]; then
  [ "$(id -u)" -eq 0 ] || skip "the system platform's run as a user needs root here"
  if [ -z "${VQ_BENCH_IN_NAMESPACE:-}" ]; then
    VQ_BENCH_IN_NAMESPACE=1 exec unshare --net --mount -- "$0" "$source_dir" "$build_dir" \
      --rest "$rest" --window "$window" --windows "$windows" --hold "$hold" \
      ${pages:+--pages "${pages:1:-1}"}
  fi
  mount --make-rprivate /
  [ -d /run/user/0 ] || mkdir -m 700 -p /run/user/0
  mount -t tmpfs -o mode=700 tmpfs /run/user/0
  ip link set lo up
  resolv=$(mktemp)
  echo "nameserver 203.0.113.53" >"$resolv"
  mount --bind "$resolv" /etc/resolv.conf
fi

work=$(mktemp -d)
run_dir="$work/run"
export TMPDIR="$work/tmp"
mkdir -p "$run_dir" "$TMPDIR"
runner=""
layers=()
finish() {
  if [ -n "$runner" ] && kill -0 "$runner" 2>/dev/null; then
    kill -INT -- "-$runner" 2>/dev/null
    for _ in $(seq 300); do kill -0 "$runner" 2>/dev/null || break; sleep 0.1; done
    kill -KILL -- "-$runner" 2>/dev/null
  fi
  pkill -KILL -f "$work" 2>/dev/null
  for folder in "${layers[@]}"; do umount "$folder" 2>/dev/null; done
  rm -rf "$work"
  [ -n "${resolv:-}" ] && rm -f "$resolv"
  if [ -n "${made_user_runtime:-}" ]; then
    umount "$made_user_runtime" 2>/dev/null
    rmdir "$made_user_runtime" 2>/dev/null
  fi
}
trap finish EXIT
fail() {
  echo "FAILED: $*" >&2
  tail -n 20 "$work/out" >&2
  tail -n 30 "$run_dir/client.log" >&2 2>/dev/null
  exit 1
}

as_run_user=()
if [ "$platform" = system ]; then
  run_uid=4360 run_user=vqbench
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
  echo "0 2147483647" >/proc/sys/net/ipv4/ping_group_range
  if [ ! -d "/run/user/$run_uid" ]; then
    mkdir -p "/run/user/$run_uid"
    made_user_runtime="/run/user/$run_uid"
  fi
  mount -t tmpfs -o "mode=700,uid=$run_uid,gid=$run_uid" tmpfs "/run/user/$run_uid"
  mkdir -p "$work/home"
  chown "$run_uid:$run_uid" "$work/home" "$run_dir" "$TMPDIR"
  chmod 755 "$work"
  helper_path=$("$source_dir/scripts/install-helper" --path "$build_dir")
  for folder in "$(dirname "$(dirname "$(dirname "$helper_path")")")" /usr/share/polkit-1; do
    layer="$work/layer${folder//\//-}"
    mkdir -p "$layer/upper" "$layer/work"
    mount -t overlay overlay -o "lowerdir=$folder,upperdir=$layer/upper,workdir=$layer/work" \
      "$folder" || skip "no overlay mount over $folder"
    layers+=("$folder")
  done
  "$source_dir/tests/support/run-past-closed-folders" --here "$source_dir" "$build_dir" ||
    fail "the checkout could not be opened to the user"
  as_run_user=(setpriv "--reuid=$run_uid" "--regid=$run_uid" --init-groups env "HOME=$work/home"
    "XDG_RUNTIME_DIR=/run/user/$run_uid")
fi

setsid "${as_run_user[@]}" env -u DISPLAY VQ_RUN_DIR="$run_dir" VQ_RUN_PLATFORM="$platform" \
  TMPDIR="$TMPDIR" QT_LOGGING_RULES="qt.scenegraph.time.renderloop.debug=true" \
  "$source_dir/scripts/run-program" "$build_dir" >"$work/out" 2>&1 &
runner=$!
# shellcheck source=../../tests/e2e/run/screen_steps.sh
source "$source_dir/tests/e2e/run/screen_steps.sh"
wait_for_program "$runner" "run-program"

# Each thread's time on a core so far: "tid name time" a line, in nanoseconds where the kernel
# keeps schedstat (its run time, user and system together, to the nanosecond), else in clock ticks
# of stat (user plus system time): a 10 s window then tells 0.1 % steps only.
if [ -r /proc/self/schedstat ]; then per_second=1000000000; else per_second=$(getconf CLK_TCK); fi
thread_ticks() {
  local task stat name rest_fields ran
  for task in /proc/"$program_pid"/task/*; do
    stat=$(cat "$task/stat" 2>/dev/null) || continue
    ran=""
    if [ "$per_second" = 1000000000 ]; then
      read -r ran _ <"$task/schedstat" 2>/dev/null || continue
    fi
    name=${stat#*(}
    name=${name%)*}
    rest_fields=${stat##*) }
    # shellcheck disable=SC2086
    set -- $rest_fields
    name=${name// /_}
    # The main thread apart; threads that carry the program's own name (unnamed ones) each apart.
    if [ "${task##*/}" = "$program_pid" ]; then
      name="main($name)"
    elif [ "$name" = Velquor ]; then
      name="Velquor#${task##*/}"
    fi
    echo "${task##*/} $name ${ran:-$((${12} + ${13}))}"
  done
}
# One window: each thread's share of one core, and the whole process's, as "name percent" lines
# (threads of one name summed), then "total percent" and "log lines-a-minute".
measure_window() {
  local before after lines_before lines_after
  before=$(thread_ticks)
  lines_before=$(wc -l <"$run_dir/client.log")
  frames_before=$(grep -c "rame rendered" "$work/out")
  local start end
  start=$(date +%s.%N)
  sleep "$window"
  after=$(thread_ticks)
  end=$(date +%s.%N)
  lines_after=$(wc -l <"$run_dir/client.log")
  # The window's lines, for the kinds the page's report names.
  sed -n "$((lines_before + 1)),${lines_after}p" "$run_dir/client.log" >>"$work/window.log"
  frames_after=$(grep -c "rame rendered" "$work/out")
  awk -v hz="$per_second" -v seconds="$(echo "$end - $start" | bc -l)" \
    -v lines=$((lines_after - lines_before)) -v frames=$((frames_after - frames_before)) '
    NR == FNR { was[$1] = $3; next }
    { used = $3 - ($1 in was ? was[$1] : $3); by[$2] += used; total += used }
    END {
      for (name in by) printf "%s %.2f\n", name, 100 * by[name] / hz / seconds
      printf "total %.2f\n", 100 * total / hz / seconds
      printf "log-lines-a-minute %.0f\n", lines * 60 / seconds
      printf "frames-a-second %.2f\n", frames / seconds
    }' <(echo "$before") <(echo "$after")
}
# The median of `windows` windows per name, busiest first.
measure_page() {
  local page=$1 all="" i
  sleep "$rest"
  : >"$work/window.log"
  for i in $(seq "$windows"); do all+=$(measure_window)$'\n'; done
  echo "== $page: median of $windows windows of ${window} s, ${rest} s after the last input"
  echo "$all" | awk 'NF == 2 { v[$1] = v[$1] " " $2 }
    END {
      for (name in v) {
        n = split(v[name], a, " ")
        for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
        printf "%s %s\n", name, (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
      }
    }' | sort -k2,2 -g -r | awk '
      $1 == "total" { total = $0; next } $1 == "log-lines-a-minute" { log_line = $0; next }
      $1 == "frames-a-second" { frames = $2; next }
      $2 >= 0.05 { rows = rows sprintf("  %-24s %6.2f %%\n", $1, $2); next }
      { quiet += 1 }
      END { split(total, t, " "); printf "  %-24s %6.2f %%\n", "whole process", t[2]; printf "%s", rows
            printf "  (%d threads under 0.05 %%)\n", quiet
            split(log_line, l, " "); printf "  client.log: %s lines a minute\n", l[2]
            printf "  frames drawn: %s a second\n", frames }'
  # What the log wrote: its most frequent lines over the windows, numbers and addresses blanked.
  echo "  most frequent lines of the log:"
  sed -E 's/^[0-9:.]+ //; s/0x[0-9a-f]+/0x…/g; s/[0-9]+/N/g' "$work/window.log" | sort | uniq -c |
    sort -rn | head -n 5 | sed 's/^/    /'
}

log_in_as_the_demo_account 120
sleep 4
# The quick-setup tour's "Explore on my own": Home, nothing routed.
hands click 562 626
echo "program $build_dir/client/Velquor (pid $program_pid), platform $platform"
measure_page "Home, nothing routed"

# The library, Demo Arena, Europe, Apply routes (open_demo_game clicks the tour's button first,
# which is gone by now and hits nothing); the program then shows Connections.
open_demo_game
choose_europe
apply_demo_routes
wait_log "\[GamePage\] Apply automatic routes" "Apply routes was not pressed on Demo Arena" 30
wait_log "\[demoarena \(pid [0-9]+\) / Demo Arena\] -> proxify" "the proxy took no flow of the game" 60
# The page loader names each page it shows in the log: a step waits for its page.
shown() { echo "\[Pages\] Shown: $1\$"; }
# A routed page measured, unless --pages leaves it out.
hold_here() {
  [ "$hold" -gt 0 ] || return 0
  echo "== holding the program (pid $program_pid) for $hold s; its threads:"
  thread_ticks | awk '{ printf "  %s %s\n", $1, $2 }'
  sleep "$hold"
}
# The pages --pages names that are still to be measured.
pages_left=$(echo "${pages//,/ }" | wc -w)
measure_routed() {
  local name=$1 title=$2
  [ -z "$pages" ] || [[ $pages == *",$name,"* ]] || return 0
  measure_page "$title, the demo game routed"
  [ -n "$pages" ] || return 0
  pages_left=$((pages_left - 1))
  if [ "$pages_left" -eq 0 ]; then
    hold_here
    exit 0
  fi
}
wait_log "$(shown ConnectionPage)" "the program did not show Connections after the routes" 30
measure_routed ConnectionPage "Connections"
# The routed connection's details: the eye of its row.
click_until_log 1309 392 "$(shown ConnectionDetails)" "the connection's details did not open"
measure_routed ConnectionDetails "Connection details"
# The side bar's entries, one after another from the top, then Profile at its foot; Demo Arena's
# own page from the library's search between them.
side_bar_page() {
  local y=$1 name=$2 title=$3
  click_until_log 37 "$y" "$(shown "$name")" "the side bar did not open $title"
  measure_routed "$name" "$title"
}
side_bar_page 105 HomePage "Home"
side_bar_page 210 GamesLibrary "Library"
hands click 857 203 type "Demo Arena"
sleep 1.5
click_until_log 377 285 "$(shown GamePage)" "Demo Arena's page did not open from the library's search"
measure_routed GamePage "Demo Arena's page"
side_bar_page 263 CommunityServers "Community servers"
side_bar_page 316 Diagnostics "Network Analyzer"
side_bar_page 369 PerformanceBoost "PC Boost"
side_bar_page 422 MultiInternet "Multi internet"
side_bar_page 475 TrafficShaper "Traffic Shaper"
side_bar_page 528 GeneralSettings "General Settings"
side_bar_page 581 Help "Help Center"
side_bar_page 708 Profile "Profile"
hold_here
