#!/bin/sh
# The helper's system unit started by systemd itself, as `systemctl enable --now` starts it: in a
# container of the test's own (fresh pid, mount, network, uts, ipc and control-group namespaces,
# the machine's root under an overlay whose changes go to a tmpfs), with systemd as its first
# process, a throw-away user added to the overlay's accounts and nothing of the machine's boot
# started. The service must run, its socket must be in the user's runtime folder, and the user
# must reach the helper through it.
# Usage: helper_unit_systemd_test.sh HELPER UNIT
set -u
helper=$1
unit=$2
skip() {
  echo "SKIP: $*"
  exit 77
}

[ "$(id -u)" = 0 ] || skip "needs root to start a container"
[ -x /lib/systemd/systemd ] || skip "no systemd to run as the container's first process"
command -v unshare >/dev/null && command -v nsenter >/dev/null || skip "no unshare/nsenter"
grep -qw overlay /proc/filesystems || skip "no overlay file system"
grep -qw cgroup2 /proc/filesystems || skip "no cgroup v2"
[ -x /usr/bin/dbus-daemon ] || skip "no D-Bus daemon (the runtime folder's unit asks the login manager)"

# The v2 tree and this process's group in it: the container's tree is a group below that one.
v2=$(awk '$9 == "cgroup2" { print $5; exit }' /proc/self/mountinfo)
[ -n "$v2" ] || skip "no cgroup v2 tree mounted"
own=$(sed -n 's/^0:://p' /proc/self/cgroup)
group="$v2${own%/}/vq-unit-test-$$"
mkdir "$group" 2>/dev/null || skip "cannot make a control group below $v2$own"

work=$(mktemp -d /tmp/vq-unit-test-XXXXXX)
uid=64123
container=
cleanup() {
  [ -n "$container" ] && kill -KILL "$container" 2>/dev/null
  # The container's first process is gone once its group and the ones it made are empty.
  for _ in $(seq 100); do
    find "$group" -depth -type d -exec rmdir {} + 2>/dev/null
    [ -d "$group" ] || break
    sleep 0.1
  done
  rm -rf "$work"
}
trap cleanup EXIT

cat >"$work/first.sh" <<'EOF'
#!/bin/sh
# The container's first process: its root, then systemd in its place.
set -e
work=$1 helper=$2 unit=$3 uid=$4
mount --make-rprivate /
mkdir "$work/t" "$work/root"
mount -t tmpfs tmpfs "$work/t"
mkdir "$work/t/upper" "$work/t/work"
mount -t overlay overlay -o "lowerdir=/,upperdir=$work/t/upper,workdir=$work/t/work" "$work/root"
r=$work/root
mount -t proc proc "$r/proc"
# The kernel's settings stay the machine's: the container may read them only.
mount --bind "$r/proc/sys" "$r/proc/sys"
mount -o remount,bind,ro "$r/proc/sys"
mount -t sysfs -o ro sysfs "$r/sys"
mount -t cgroup2 cgroup2 "$r/sys/fs/cgroup"
# The devices a service's start uses, and nothing the container's systemd could change of the
# machine's own /dev.
mount -t tmpfs -o mode=755 tmpfs "$r/dev"
for node in null zero full random urandom tty; do
  touch "$r/dev/$node"
  mount --bind "/dev/$node" "$r/dev/$node"
done
mkdir "$r/dev/shm" "$r/dev/pts"
mount -t tmpfs tmpfs "$r/run"
mount -t tmpfs tmpfs "$r/tmp"
mkdir -p "$r/usr/local/libexec/velquor"
cp "$helper" "$r/usr/local/libexec/velquor/velquor-helper"
sed "s#^ExecStart=[^ ]*#ExecStart=/usr/local/libexec/velquor/velquor-helper#" "$unit" \
  >"$r/etc/systemd/system/velquor-helper@.service"
echo "vqunit:x:$uid:$uid::/home/vqunit:/bin/sh" >>"$r/etc/passwd"
echo "vqunit:x:$uid:" >>"$r/etc/group"
# Nothing of the machine's own boot: only what the test starts and what that names.
rm -rf "$r"/lib/systemd/system/*.wants "$r"/etc/systemd/system/*.wants \
  "$r/lib/systemd/system-generators"
: >"$r/etc/fstab"
exec chroot "$r" /usr/bin/env -i container=velquor-test /lib/systemd/systemd --system \
  --log-target=null
EOF
chmod +x "$work/first.sh"

sh -c "echo \$\$ >'$group/cgroup.procs' && exec unshare --mount --pid --fork --net --uts --ipc \
  --cgroup '$work/first.sh' '$work' '$helper' '$unit' $uid" >"$work/container.log" 2>&1 &
starter=$!
for _ in $(seq 100); do
  container=$(cat "/proc/$starter/task/$starter/children" 2>/dev/null | awk '{ print $1 }')
  [ -n "$container" ] && break
  sleep 0.1
done
[ -n "$container" ] || { cat "$work/container.log"; skip "the container did not start"; }
inside() { timeout 60 nsenter -t "$container" -a -r -w "$@"; }
booted=
for _ in $(seq 300); do
  if inside systemctl is-system-running >/dev/null 2>&1 ||
    [ "$(inside systemctl is-system-running 2>/dev/null)" = degraded ]; then
    booted=yes
    break
  fi
  kill -0 "$container" 2>/dev/null || break
  sleep 0.1
done
[ -n "$booted" ] || { cat "$work/container.log"; skip "systemd did not come up in the container"; }

inside systemctl start dbus.socket || { echo "FAIL: no system bus in the container"; exit 1; }
if ! inside systemctl enable --now "velquor-helper@$uid.service"; then
  echo "FAIL: systemctl enable --now velquor-helper@$uid.service"
fi
# Restart=on-failure would hide an end at the start behind a new start: the first run decides.
for _ in $(seq 100); do
  inside test -S "/run/user/$uid/velquor/helper.socket" && break
  [ "$(inside systemctl show -p NRestarts --value "velquor-helper@$uid.service")" = 0 ] || break
  sleep 0.1
done
status=0
state=$(inside systemctl show -p ActiveState --value "velquor-helper@$uid.service")
restarts=$(inside systemctl show -p NRestarts --value "velquor-helper@$uid.service")
if [ "$state" != active ] || [ "$restarts" != 0 ]; then
  echo "FAIL: the helper's service is $state after $restarts restarts"
  status=1
fi
if ! inside test -S "/run/user/$uid/velquor/helper.socket"; then
  echo "FAIL: no socket at /run/user/$uid/velquor/helper.socket"
  status=1
elif [ -x /usr/bin/python3 ]; then
  # The user's own program's way in: a connection answered by root.
  if ! inside setpriv --reuid $uid --regid $uid --clear-groups /usr/bin/python3 -c "
import socket, struct, sys
s = socket.socket(socket.AF_UNIX, socket.SOCK_SEQPACKET)
s.connect('/run/user/$uid/velquor/helper.socket')
pid, uid, gid = struct.unpack('3i', s.getsockopt(socket.SOL_SOCKET, socket.SO_PEERCRED, 12))
sys.exit(0 if uid == 0 else 1)"; then
    echo "FAIL: the user cannot reach the helper through its socket"
    status=1
  fi
fi
if [ $status != 0 ]; then
  inside systemctl status --no-pager "velquor-helper@$uid.service" "user-runtime-dir@$uid.service"
fi
exit $status
