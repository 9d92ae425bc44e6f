#!/usr/bin/env bash
# The program at rest as a user's `make run` starts it, per thread and per page: what each of the
# installed program's threads costs of one core, on every page that the side bar opens and on the
# game's own page, first with nothing routed, then with the demo game routed at its own rate (and
# on the routed connection's details), each a rest after the last input; and the client log's
# lines a minute and the frames the windows drew (the render loop's own lines,
# qt.scenegraph.time.renderloop) meanwhile. Run by hand, as root (it makes a user of its own, as
# the end-to-end run of a user does, in a network and mount namespace of its own, with the helper
# installed into layers over the folders it goes to); never by ctest:
#
#   bench/idle/routed_at_rest.sh [SOURCE [BUILD]] [--rest S] [--minutes M] [--hold S]
#                                [--pages NAME,...] [--states rest,routed]
#
# SOURCE gives scripts/run-program, BUILD the program (default: this checkout and its build/).
# Each page is measured over one window of M whole minutes (default 1) after S seconds of rest
# (default 60): what comes every few tens of seconds (the demo game's new session, a refresh)
# falls inside it. Every thread that ran in the window counts: one that started in it from
# nothing, one that ended in it by its last reading (threads are read every second), and the
# time of threads no reading saw is the process's own total less theirs. The run ends with a
# summary, a line per page and state.
# --pages measures only the pages named (their names in the page loader's log line, as
# ConnectionPage,ConnectionDetails,HomePage), --states only the states named; the run still opens
# every page on its way.
# VQ_RUN_PLATFORM=sim measures the simulated platform's run instead, as the calling user (its
# demo game's datagrams are then carried by the simulated divert: no helper, no flow-divert
# threads).
# --hold S keeps the program running S seconds more on the last page measured, with its threads
# listed, for perf or strace to attach to from outside.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build_dir=""
rest=60 minutes=1 hold=0 pages="" states=rest,routed
positional=()
while [ $# -gt 0 ]; do
  case "$1" in
    --rest) rest=$2; shift 2 ;;
    --minutes) minutes=$2; shift 2 ;;
    --states) states=$2; shift 2 ;;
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
      --rest "$rest" --minutes "$minutes" --states "$states" --hold "$hold" \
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
# of stat (user plus system time).
if [ -r /proc/self/schedstat ]; then per_second=1000000000; else per_second=$(getconf CLK_TCK); fi
clock_ticks=$(getconf CLK_TCK)
thread_ticks() {
  local task stat name rest_fields ran
  for task in /proc/"$program_pid"/task/*; do
    stat=$(<"$task/stat") 2>/dev/null || continue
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
# The whole process's user and system time in clock ticks: the kernel adds a thread's time to it
# when the thread ends, so it holds even threads too short for any reading of thread_ticks.
process_ticks() {
  local stat
  stat=$(<"/proc/$program_pid/stat")
  # shellcheck disable=SC2086
  set -- ${stat##*) }
  echo $((${12} + ${13}))
}

# One window of `minutes` whole minutes: each thread's share of one core and the whole process's,
# as "name percent" lines (threads of one name summed), then "total", "log-lines-a-minute" and
# "frames-a-second". The threads are read every second: one that starts inside the window counts
# from nothing, one that ends inside it by its last reading, and what no reading saw (a thread of
# less than a second) is the process's total less the threads' sum.
measure_window() {
  local tid name ran lines_before lines_after frames_before frames_after start end deadline
  local process_before process_after
  local -A first=() last=() names=()
  while read -r tid name ran; do
    first[$tid]=$ran last[$tid]=$ran names[$tid]=$name
  done < <(thread_ticks)
  process_before=$(process_ticks)
  lines_before=$(wc -l <"$run_dir/client.log")
  frames_before=$(grep -c "rame rendered" "$work/out")
  start=$(date +%s.%N)
  deadline=$(echo "$start + $minutes * 60" | bc -l)
  while :; do
    left=$(echo "$deadline - $(date +%s.%N)" | bc -l)
    if (($(echo "$left > 1" | bc -l))); then sleep 1; else sleep "$(echo "if ($left > 0) $left else 0" | bc -l)"; fi
    while read -r tid name ran; do
      [ -n "${first[$tid]+set}" ] || first[$tid]=0
      last[$tid]=$ran names[$tid]=$name
    done < <(thread_ticks)
    (($(echo "$left > 1" | bc -l))) || break
  done
  process_after=$(process_ticks)
  end=$(date +%s.%N)
  lines_after=$(wc -l <"$run_dir/client.log")
  # The window's lines, for the kinds the page's report names.
  sed -n "$((lines_before + 1)),${lines_after}p" "$run_dir/client.log" >"$work/window.log"
  frames_after=$(grep -c "rame rendered" "$work/out")
  for tid in "${!first[@]}"; do echo "${names[$tid]} $((last[$tid] - first[$tid]))"; done |
    awk -v hz="$per_second" -v seconds="$(echo "$end - $start" | bc -l)" \
      -v process=$((process_after - process_before)) -v ticks="$clock_ticks" \
      -v lines=$((lines_after - lines_before)) -v frames=$((frames_after - frames_before)) '
      { by[$1] += $2; sum += $2 }
      END {
        for (name in by) printf "%s %.2f\n", name, 100 * by[name] / hz / seconds
        whole = 100 * process / ticks / seconds
        unseen = whole - 100 * sum / hz / seconds
        if (unseen >= 0.05) printf "(threads-no-reading-saw) %.2f\n", unseen
        printf "total %.2f\n", whole
        printf "log-lines-a-minute %.0f\n", lines * 60 / seconds
        printf "frames-a-second %.2f\n", frames / seconds
      }'
}
# A page measured: `rest` seconds after the last input, then one window of `minutes` minutes;
# its rows busiest first, and a line of the summary printed at the end.
measure_page() {
  local page=$1 state=$2 all
  sleep "$rest"
  all=$(measure_window)
  echo "== $page, $state: ${minutes} min, ${rest} s after the last input"
  echo "$all" | sort -k2,2 -g -r | awk '
      $1 == "total" { total = $2; next } $1 == "log-lines-a-minute" { log_lines = $2; next }
      $1 == "frames-a-second" { frames = $2; next }
      $2 >= 0.05 { rows = rows sprintf("  %-28s %6.2f %%\n", $1, $2); next }
      { quiet += 1 }
      END { printf "  %-28s %6.2f %%\n", "whole process", total; printf "%s", rows
            printf "  (%d threads under 0.05 %%)\n", quiet
            printf "  client.log: %s lines a minute\n", log_lines
            printf "  frames drawn: %s a second\n", frames }'
  # What the log wrote: its most frequent lines over the window, numbers and addresses blanked.
  echo "  most frequent lines of the log:"
  sed -E 's/^[0-9:.]+ //; s/0x[0-9a-f]+/0x…/g; s/[0-9]+/N/g' "$work/window.log" | sort | uniq -c |
    sort -rn | head -n 5 | sed 's/^/    /'
  busiest=$(echo "$all" | grep -vE '^(total|log-lines-a-minute|frames-a-second) ' |
    sort -k2,2 -g -r | head -n 3 | awk '{ printf "  %s %s", $1, $2 }')
  printf "%-20s %-8s %6.2f %%%s\n" "$page" "$state" \
    "$(echo "$all" | awk '$1 == "total" { print $2 }')" "$busiest" >>"$work/summary"
}
# Whether the page `name` in the state `state` is asked for; with --pages, how many are left.
wanted() {
  [[ ",$states," == *",$2,"* ]] || return 1
  [ "$1:$2" != ConnectionDetails:rest ] || return 1
  [ -z "$pages" ] || [[ $pages == *",$1,"* ]]
}
to_measure=-1
if [ -n "$pages" ]; then
  to_measure=0
  for name in ${pages//,/ }; do
    for state in rest routed; do wanted "$name" "$state" && to_measure=$((to_measure + 1)); done
  done
fi
# The program held for perf or strace once the last page asked for has been measured.
hold_here() {
  [ "$hold" -gt 0 ] || return 0
  echo "== holding the program (pid $program_pid) for $hold s; its threads:"
  thread_ticks | awk '{ printf "  %s %s\n", $1, $2 }'
  sleep "$hold"
}
finish_run() {
  hold_here
  echo "== summary: the whole process and its three busiest threads, % of one core over ${minutes} min"
  cat "$work/summary"
  exit 0
}
# A page measured in the state `state` (rest: nothing routed; routed: the demo game routed),
# unless --pages or --states leaves it out; the run ends after the last page asked for.
measure() {
  local name=$1 title=$2 state=$3
  wanted "$name" "$state" || return 0
  measure_page "$title" "$state"
  to_measure=$((to_measure - 1))
  [ "$to_measure" -ne 0 ] || finish_run
}
# The page loader names each page it shows in the log: a step waits for its page.
shown() { echo "\[Pages\] Shown: $1\$"; }
# The side bar's entries from the top (Profile at its foot), their places and names.
side_bar=(158:ConnectionPage:Connections 210:GamesLibrary:Library
  263:CommunityServers:"Community servers" 316:Diagnostics:"Network Analyzer"
  369:PerformanceBoost:"PC Boost" 422:MultiInternet:"Multi internet"
  475:TrafficShaper:"Traffic Shaper" 528:GeneralSettings:"General Settings" 581:Help:"Help Center"
  708:Profile:Profile)
# Every page of the side bar in the state `state`, with Demo Arena's page from the library's
# search after the library; Connections first where it is already shown.
tour() {
  local state=$1 entry y name title
  for entry in "${side_bar[@]}"; do
    IFS=: read -r y name title <<<"$entry"
    if [ "$(grep -oE "\[Pages\] Shown: .*$" "$run_dir/client.log" | tail -n 1)" != "[Pages] Shown: $name" ]; then
      click_until_log 37 "$y" "$(shown "$name")" "the side bar did not open $title"
    fi
    measure "$name" "$title" "$state"
    if [ "$name" = GamesLibrary ]; then
      hands click 857 203 type "Demo Arena"
      sleep 1.5
      click_until_log 377 285 "$(shown GamePage)" "Demo Arena's page did not open from the library's search"
      measure GamePage "Demo Arena's page" "$state"
      [ "$state" = routed ] || continue
      # The routed connection's details, from Connections' eye, after the game's page.
      click_until_log 37 158 "$(shown ConnectionPage)" "the side bar did not open Connections"
      click_until_log 1309 392 "$(shown ConnectionDetails)" "the connection's details did not open"
      measure ConnectionDetails "Connection details" "$state"
    fi
  done
}

log_in_as_the_demo_account 120
sleep 4
# The quick-setup tour's "Explore on my own": Home, nothing routed.
hands click 562 626
wait_log "$(shown HomePage)" "the program did not show Home after the tour" 30
echo "program $build_dir/client/Velquor (pid $program_pid), platform $platform"
measure HomePage Home rest
tour rest

# The library, Demo Arena, Europe, Apply routes; the program then shows Connections.
click_until_log 37 210 "$(shown GamesLibrary)" "the side bar did not open the library"
hands click 857 203 type "Demo Arena"
sleep 1.5
click_until_log 377 285 "$(shown GamePage)" "Demo Arena's page did not open from the library's search"
choose_europe
apply_demo_routes
wait_log "\[demoarena \(pid [0-9]+\) / Demo Arena\] -> proxify" "the proxy took no flow of the game" 60
wait_log "$(shown ConnectionPage)" "the program did not show Connections after the routes" 30
tour routed
click_until_log 37 105 "$(shown HomePage)" "the side bar did not open Home"
measure HomePage Home routed
finish_run
