#!/bin/sh
# Runs inside the test's own mount namespace only: a system bus and polkit's daemon of the test's
# own, the helper's action naming this build's helper, a rule that authorises it, and the user.
#   VQ_LEFT_MOUNT_NS=mnt:[...] private_polkit.sh WORK HELPER POLICY UID
set -e
# Never on the machine's own mounts: the caller names the mount namespace it left.
if [ -z "${VQ_LEFT_MOUNT_NS:-}" ] || [ "$(readlink /proc/self/ns/mnt)" = "$VQ_LEFT_MOUNT_NS" ]; then
  echo "private_polkit.sh: not in a mount namespace of its own: nothing done" >&2
  exit 2
fi
w=$1 helper=$2 policy=$3 uid=$4
mount -t tmpfs tmpfs /run/dbus
cat >"$w/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig><type>system</type><listen>unix:path=/run/dbus/system_bus_socket</listen>
<auth>EXTERNAL</auth><policy context="default"><allow user="*"/><allow own="*"/>
<allow send_destination="*"/><allow receive_sender="*"/></policy></busconfig>
CONF
dbus-daemon --config-file="$w/bus.conf" --fork --print-pid >"$w/bus.pid"
mkdir -p "$w/actions" "$w/rules"
cp -a /usr/share/polkit-1/actions/. "$w/actions/"
sed "s|exec.path\">[^<]*<|exec.path\">$helper<|" "$policy" >"$w/actions/com.velquor.helper.policy"
mount --bind "$w/actions" /usr/share/polkit-1/actions
echo 'polkit.addRule(function(action) { if (action.id == "com.velquor.helper") return polkit.Result.YES; });' \
  >"$w/rules/10-velquor-test.rules"
mount --bind "$w/rules" /etc/polkit-1/rules.d
for table in passwd group; do
  cp "/etc/$table" "$w/$table"
  mount --bind "$w/$table" "/etc/$table"
done
echo "vqpolkit:x:$uid:$uid::/nonexistent:/bin/sh" >>/etc/passwd
echo "vqpolkit:x:$uid:" >>/etc/group
/usr/lib/polkit-1/polkitd --no-debug >"$w/polkitd.log" 2>&1 &
echo $! >"$w/polkitd.pid"
for _ in $(seq 100); do
  dbus-send --system --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    string:org.freedesktop.PolicyKit1 2>/dev/null | grep -q true && exit 0
  sleep 0.05
done
echo "polkitd did not come" >&2
exit 1
