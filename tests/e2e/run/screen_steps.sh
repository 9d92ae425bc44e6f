#!/usr/bin/env bash
# A user's hands on `make run`'s window, for the tests of the run. Sourced; needs `input`
# (velquor-screen-input), `run_dir`, `program_pid` (the Velquor process, whose display the
# clicks go to; wait_for_program finds it) and `fail`; open_the_web_sites_pages needs `work`
# too, where the test's browser stand-in writes each address it is asked for (`$work/browsed`).
# Each step that opens a page waits, within a bound, for the log's line that the page shows
# ("[Pages] Shown: <page>", the onboarding's "[Onboarding] Shown: page <n>"), and fails naming
# the step when it does not come.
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

# Waits for the run's Velquor process (the one whose environment names `run_dir`) and sets
# program_pid; fails when the process `runner` (named `what`) ends first, or after 30 s.
wait_for_program() {
  local runner=$1 what=$2
  for _ in $(seq 300); do
    program_pid=$(pgrep -x Velquor | while read -r p; do
      grep -qz "^VQ_RUN_DIR=$run_dir$" "/proc/$p/environ" 2>/dev/null && echo "$p"; done | head -n 1)
    [ -n "$program_pid" ] && return 0
    kill -0 "$runner" 2>/dev/null || fail "$what ended before the program started"
    sleep 0.1
  done
  fail "no program started"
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

# Clicks at x y and waits until the log has one line more matching the pattern than before the
# click: the program did what the click asks. A moment more lets the page's own move (a slide, a
# list opening) end before the next click lands on it.
click_until_log() {
  local x=$1 y=$2 pattern=$3 reason=$4 seconds=${5:-30} before
  before=$(grep -cE "$pattern" "$run_dir/client.log" 2>/dev/null)
  hands click "$x" "$y"
  for _ in $(seq $((seconds * 10))); do
    [ "$(grep -cE "$pattern" "$run_dir/client.log" 2>/dev/null)" -gt "${before:-0}" ] && sleep 0.5 && return 0
    sleep 0.1
  done
  fail "$reason"
}

# Clicks at x y for the step `step`, which opens the page area's page `page`.
click_to_page() {
  local x=$1 y=$2 page=$3 step=$4 seconds=${5:-30}
  click_until_log "$x" "$y" "\[Pages\] Shown: $page$" "$step: the page $page did not show" "$seconds"
}

# Clicks the side bar's entry at x y (the step `step`) until the page area shows its page `page`,
# within `seconds`: a layer that is going as the entry is clicked (the quick-setup tour's) may
# take the click, and a click on the entry of the page shown does nothing.
click_entry_to_page() {
  local x=$1 y=$2 page=$3 step=$4 seconds=${5:-30} before
  before=$(grep -cE "\[Pages\] Shown: $page$" "$run_dir/client.log" 2>/dev/null)
  for _ in $(seq $((seconds / 3))); do
    hands click "$x" "$y"
    for _ in $(seq 30); do
      if [ "$(grep -cE "\[Pages\] Shown: $page$" "$run_dir/client.log" 2>/dev/null)" -gt "${before:-0}" ]; then
        sleep 0.5
        return 0
      fi
      sleep 0.1
    done
  done
  fail "$step: the page $page did not show"
}

# Waits until the page the page area shows last is `page` (and a moment for its slide); fails
# naming the step after `seconds`.
wait_for_page() {
  local page=$1 step=$2 seconds=${3:-30}
  for _ in $(seq $((seconds * 10))); do
    if [ "$(grep -oE "\[Pages\] Shown: .*$" "$run_dir/client.log" 2>/dev/null | tail -n 1)" = "[Pages] Shown: $page" ]; then
      sleep 0.5
      return 0
    fi
    sleep 0.1
  done
  fail "$step: the page $page did not show"
}

# The onboarding's Next on its first two pages: each shows the next one.
onboarding_next_pages() {
  local page
  for page in 2 3; do
    click_until_log 1278 694 "\[Onboarding\] Shown: page $page$" \
      "the onboarding's Next: its page $page did not show"
  done
}

# The onboarding's three pages, then the login form: the demo account typed into its fields.
log_in_through_the_form() {
  onboarding_next_pages
  click_to_page 1278 694 Login "the onboarding's Login"
  type_the_login "$1" "$2"
}
# Once the program shows its login page (within `seconds`), the testbed's demo account of the data
# set `data` typed into the form; waits until the login has gone through.
log_in_as_the_demo_account() {
  local seconds=${1:-90} email password
  wait_log "\[AppUpdater\] No update available" "the program did not reach the login page" "$seconds"
  sleep 3
  email=$(sed -n 's/^    "email": *"\([^"]*\)".*/\1/p' "$data" | head -n 1)
  password=$(sed -n 's/^    "password": *"\([^"]*\)".*/\1/p' "$data" | head -n 1)
  log_in_through_the_form "$email" "$password"
  wait_log "Saving login credentials" "the login through the form did not go through" 60
}
# The login form's fields: the account typed in, and Return.
type_the_login() {
  hands click 1149 290 type "$1" click 1149 354 type "$2" key Return
}
# The addresses the browser stand-in has been asked for so far.
browsed_count() { wc -l <"$work/browsed" 2>/dev/null || echo 0; }
# Waits until the browser stand-in has been asked for more addresses than `before`; fails naming
# the step after `seconds`.
wait_for_browser() {
  local before=$1 step=$2 seconds=${3:-30}
  for _ in $(seq $((seconds * 10))); do
    [ "$(browsed_count)" -gt "$before" ] && return 0
    sleep 0.1
  done
  fail "$step: the browser was not asked for its page"
}
# Clicks at x y for the step `step`, which opens a web site's page in the browser.
click_to_browser() {
  local x=$1 y=$2 step=$3 before
  before=$(browsed_count)
  hands click "$x" "$y"
  wait_for_browser "$before" "$step"
}

# The web site's pages the program opens in the browser before a login: the onboarding's "Create
# account" on its last page (which leaves it for the login form), then the login form's "Forgot
# password?" and "Register".
open_the_web_sites_pages() {
  local before
  onboarding_next_pages
  before=$(browsed_count)
  click_to_page 1023 694 Login "the onboarding's Create account"
  wait_for_browser "$before" "the onboarding's Create account"
  click_to_browser 1244 407 "the login form's Forgot password?"
  click_to_browser 1213 646 "the login form's Register"
}

# The quick-setup tour's "Explore on my own", the library, and Demo Arena's page opened from its
# search.
open_demo_game() {
  hands click 562 626
  click_entry_to_page 37 210 GamesLibrary "the side bar's library after the tour"
  # The search's list of games comes as the name is typed, with no line in the log.
  hands click 857 203 type "Demo Arena"
  sleep 1.5
  click_to_page 377 285 GamePage "Demo Arena from the search"
  wait_log "\[GamePage\] App ID: 5000" "Demo Arena from the search: the page shows another game" 10
}

# On Demo Arena's page: its region list, with the region Europe clicked (its row at `y`, where a
# notice above the list moves it). Its ping is measured as the list opens: one click chooses it.
choose_europe() {
  local y=${1:-322}
  click_until_log 251 294 "\[GamePage\] Start community servers ping" "Demo Arena's region list did not open"
  click_until_log 500 "$y" "\[GamePage\] Selected region: 1 \(Europe\)" "the region Europe was not chosen"
}

# Demo Arena's Apply routes; `from_list`: first back from the region list to the game page (a
# region with a ping, once chosen, goes back by itself).
apply_demo_routes() {
  if [ "${1:-}" = from_list ]; then
    # The list's back arrow.
    click_to_page 119 128 GamePage "the region list's way back"
  else
    wait_for_page GamePage "the region list's own way back once Europe was chosen"
  fi
  click_until_log 1338 129 "\[GamePage\] Apply automatic routes" "Demo Arena's Apply routes"
}

# Demo Arena's page opened, the region Europe chosen and its routes applied.
optimize_demo_game() {
  open_demo_game
  choose_europe
  apply_demo_routes
}
