#!/bin/busybox sh
# Process 1 of the virtual machine that tools/vm-run.sh boots. It lives in a
# small initramfs with busybox and the 9p modules. It mounts this machine's
# root read-only, the shared folder and the cache folder read-write at their
# own paths and tmpfs
# where programs write, runs the command that vm-run.sh wrote into the
# control folder with its output on the second and third serial port,
# writes the command's exit status back, and powers the machine off.
/bin/busybox --install -s /bin
export PATH=/bin
mount -t proc proc /proc
mount -t sysfs sys /sys
mount -t devtmpfs dev /dev

off() { sync; poweroff -f; }
fail() { echo "vm-init: $*" >&2; off; }

for m in $(cat /modules/order); do
  insmod "/modules/$m" || fail "cannot load $m"
done

# msize: 9p moves at most this much per request; the default (8 KB) makes
# every file read many round trips through the emulated device.
p9() { mount -t 9p -o "trans=virtio,version=9p2000.L,msize=512000,$3" "$1" "$2"; }
r=/newroot
mkdir -p $r
p9 bkroot $r ro,cache=loose || fail "cannot mount the root"
mount -t tmpfs -o mode=755 run $r/run || fail "cannot mount /run"
ctl=$r/run/bk-vm
mkdir -p $ctl
p9 bkctl $ctl cache=none || fail "cannot mount the control folder"
. $ctl/vm.conf
mount -t proc proc $r/proc
mount -t sysfs sys $r/sys
mount -t devtmpfs dev $r/dev
mkdir -p $r/dev/pts $r/dev/shm
# What udev would make: bash's process substitution needs /dev/fd.
ln -s /proc/self/fd $r/dev/fd
ln -s /proc/self/fd/0 $r/dev/stdin
ln -s /proc/self/fd/1 $r/dev/stdout
ln -s /proc/self/fd/2 $r/dev/stderr
mount -t devpts devpts $r/dev/pts
for d in /tmp /var/tmp /dev/shm; do
  mount -t tmpfs -o mode=1777 tmp "$r$d" || fail "cannot mount $d"
done
# The shared folders last, so that they show also where they lie under one
# of the folders above.
mkdir -p "$r$BK_VM_CACHE" "$r$BK_VM_SHARE"
p9 bkcache "$r$BK_VM_CACHE" cache=loose || fail "cannot mount $BK_VM_CACHE"
p9 bkshare "$r$BK_VM_SHARE" cache=loose || fail "cannot mount $BK_VM_SHARE"
ip link set lo up
hostname "$BK_VM_HOSTNAME"

# Raw lines: no carriage returns added, no echo, no signals from bytes.
for t in /dev/ttyS1 /dev/ttyS2; do stty -F $t raw -echo; done
: > $ctl/started
# The command writes into pipes, as it would to a caller's pipe or file: a
# serial port is a terminal, and Wine writes to a terminal as to a console,
# in its code page and with cursor escapes around every character.
mkfifo /err
cat /err > /dev/ttyS2 &
errors=$!
{ chroot $r /bin/bash /run/bk-vm/cmd.sh </dev/null 2>/err; echo $? > $ctl/status; } | cat > /dev/ttyS1
wait $errors
umount "$r$BK_VM_SHARE"
umount "$r$BK_VM_CACHE"
umount $ctl
off
