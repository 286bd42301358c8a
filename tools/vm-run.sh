#!/usr/bin/env bash
# Runs a command inside an emulated x86-64 machine whose kernel executes
# 32-bit programs, for machines whose own kernel does not (Wine's 32-bit
# loader cannot start there). The machine sees this machine's root read-only,
# and the repository and the project's cache folder (BK_CACHE_DIR, else
# ${XDG_CACHE_HOME:-$HOME/.cache}/booklookup: what is made once per machine,
# such as the Wine prefix) read-write at the same paths, so the command, its
# working folder (which must be in the repository) and every absolute path
# are the same inside, wherever the repository is: /tmp included.
#   vm-run.sh CMD [ARGS...]   exit status: CMD's
#   vm-run.sh --check         exit 0 when what the machine needs is
#                             installed, else 77
# Exit status 77 when the machine cannot be used (nothing installed, no
# kernel, or it did not boot), 125 when it stopped before CMD ended. The
# command's stdin is empty; the display, the session and HOME are not passed
# in (HOME is an empty folder in /tmp; BK_CACHE_DIR names the cache folder);
# /tmp, /run and /var/tmp are empty but for the repository and the cache.
# tools/install-vm.sh installs what it needs. BK_VM_MEMORY (default 4G) and
# BK_VM_TIMEOUT (seconds, default 3600) set the machine's memory and how long
# it may run.
set -euo pipefail

repo="$(cd "$(dirname "$0")/.." && pwd)"

unusable() {
  echo "vm-run.sh: the virtual machine cannot be used: $*" >&2
  exit 77
}

command -v qemu-system-x86_64 >/dev/null || unusable "qemu-system-x86_64 is not installed (tools/install-vm.sh installs it)"
[ -x /usr/bin/busybox ] && /usr/bin/busybox --list | grep -x insmod >/dev/null \
  || unusable "busybox is not installed (tools/install-vm.sh installs it)"
# The newest Debian kernel with its modules.
kernel=""
for k in $(ls -v /boot/vmlinuz-*-amd64 2>/dev/null); do
  v="${k#/boot/vmlinuz-}"
  [ -r "$k" ] && [ -f "/lib/modules/$v/modules.dep" ] && kernel="$k" version="$v"
done
[ -n "$kernel" ] || unusable "no readable Debian amd64 kernel with its modules in /boot (tools/install-vm.sh installs one)"
[ "${1:-}" = "--check" ] && exit 0
[ $# -gt 0 ] || { echo "usage: vm-run.sh CMD [ARGS...]" >&2; exit 2; }
case "$PWD/" in
  "$repo"/*) ;;
  *) echo "vm-run.sh: the machine sees only the repository $repo: run from a folder in it, not $PWD" >&2
     exit 2 ;;
esac

# The initramfs: busybox, our init and the modules that mount 9p over
# virtio, loaded in dependency order. Made once per kernel and init script.
modules() {
  local dep="/lib/modules/$version/modules.dep" want seen="" m
  closure() {
    local path="$1" deps d
    case " $seen " in *" $path "*) return;; esac
    deps="$(grep "^$path:" "$dep" | cut -d: -f2)"
    # modules.dep lists the deps of a module so that the last loads first.
    for d in $(echo $deps | tr ' ' '\n' | tac); do closure "$d"; done
    seen="$seen $path"
    echo "$path"
  }
  for want in virtio_pci 9pnet_virtio 9p; do
    m="$(grep -E "/$want\.ko(\.[a-z]+)?:" "$dep" | cut -d: -f1)"
    [ -n "$m" ] || { grep -qE "/$want\.ko" "/lib/modules/$version/modules.builtin" && continue; return 1; }
    closure "$m"
  done
}
stamp="$(cat "$repo/tools/vm-init.sh" /usr/bin/busybox | sha1sum | cut -c1-12)"
initrd="$repo/build/vm/initramfs-$version-$stamp.cpio.gz"
if [ ! -f "$initrd" ]; then
  mkdir -p "$repo/build/vm"
  tree="$(mktemp -d)"
  trap 'rm -rf "$tree"' EXIT
  mkdir -p "$tree"/{bin,dev,proc,sys,newroot,modules}
  cp /usr/bin/busybox "$tree/bin/busybox"
  cp "$repo/tools/vm-init.sh" "$tree/init"
  chmod 755 "$tree/init"
  list="$(modules)" || unusable "kernel $version lacks the 9p and virtio modules"
  for m in $list; do
    n="$(basename "$m")"; n="${n%.xz}"; n="${n%.zst}"; n="${n%.gz}"
    case "$m" in
      *.xz) xz -dc ;; *.zst) zstd -qdc ;; *.gz) gzip -dc ;; *) cat ;;
    esac < "/lib/modules/$version/$m" > "$tree/modules/$n"
    echo "$n" >> "$tree/modules/order"
  done
  (cd "$tree" && find . | busybox cpio -o -H newc -R 0:0 2>/dev/null | gzip -1) > "$initrd.tmp.$$"
  mv "$initrd.tmp.$$" "$initrd"
  rm -rf "$tree"
  trap - EXIT
fi

# The control folder: the command, its environment and working folder in,
# the exit status and the kernel's console out.
ctl="$(mktemp -d)"
qemu_pid=""
cleanup() {
  [ -n "$qemu_pid" ] && kill "$qemu_pid" 2>/dev/null && wait "$qemu_pid" 2>/dev/null
  for j in $(jobs -p); do kill "$j" 2>/dev/null || true; done
  rm -rf "$ctl"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
# BK_CACHE_DIR= keeps nothing in a cache, inside as outside: the shared
# folder is then an empty one of this run's own, and goes unused.
cache="${BK_CACHE_DIR-${XDG_CACHE_HOME:-$HOME/.cache}/booklookup}"
share="${cache:-$ctl/no-cache}"
mkdir -p "$share"
share="$(cd "$share" && pwd -P)"
[ -n "$cache" ] && cache=$share
printf 'BK_VM_SHARE=%q BK_VM_CACHE=%q BK_VM_HOSTNAME=%q\n' "$repo" "$share" "$(hostname)" > "$ctl/vm.conf"
{
  echo "# written by vm-run.sh, run by bash"
  # The caller's environment, less what names this machine's display,
  # session or home: inside there is none of them.
  for name in $(compgen -e); do
    case "$name" in
      DISPLAY|XAUTHORITY|WAYLAND_DISPLAY|DBUS_SESSION_BUS_ADDRESS|XDG_RUNTIME_DIR|HOME|TMPDIR|SSH_*|TERM|PWD|OLDPWD|SHLVL|_) continue ;;
    esac
    printf 'export %s=%q\n' "$name" "${!name}"
  done
  echo 'export HOME=/tmp/home TERM=dumb'
  printf 'export BK_CACHE_DIR=%q\n' "$cache"
  echo 'mkdir -p "$HOME"'
  printf 'cd %q || exit 125\n' "$PWD"
  printf 'exec'
  [ "$(id -u)" -ne 0 ] && printf ' /usr/bin/setpriv --reuid=%d --regid=%d --clear-groups' "$(id -u)" "$(id -g)"
  printf ' %q' "$@"
  echo
} > "$ctl/cmd.sh"

# No SMAP: with it, qemu's emulation faults on an iret in Wine's 32-bit code
# (the guest kernel reports a supervisor read in user mode and kills it).
qemu=(
  timeout "${BK_VM_TIMEOUT:-3600}"
  qemu-system-x86_64 -nodefaults -no-user-config -nographic -no-reboot
  -machine pc -cpu max,smap=off -smp 2 -accel tcg,thread=multi -m "${BK_VM_MEMORY:-4G}"
  -kernel "$kernel" -initrd "$initrd"
  -append "console=ttyS0 quiet panic=-1 rdinit=/init"
  -virtfs "local,path=/,mount_tag=bkroot,security_model=none,readonly=on,multidevs=remap"
  -virtfs "local,path=$repo,mount_tag=bkshare,security_model=none,multidevs=remap"
  -virtfs "local,path=$share,mount_tag=bkcache,security_model=none,multidevs=remap"
  -virtfs "local,path=$ctl,mount_tag=bkctl,security_model=none"
  -serial "file:$ctl/console.log"
  -serial "file:$ctl/out" -serial "file:$ctl/err"
)
# The command's output reaches the caller through our own descriptors, so
# that it lands where the caller's next writes follow it.
mkfifo "$ctl/out" "$ctl/err"
cat "$ctl/out" &
cat "$ctl/err" >&2 &
"${qemu[@]}" </dev/null &
qemu_pid=$!
rc=0
wait "$qemu_pid" || rc=$?
qemu_pid=""
# A qemu that never opened its ends leaves the readers waiting for a writer.
for f in "$ctl/out" "$ctl/err"; do dd if=/dev/null of="$f" oflag=nonblock status=none 2>/dev/null || true; done
wait
if [ -f "$ctl/status" ]; then
  exit "$(cat "$ctl/status")"
fi
if [ -s "$ctl/console.log" ]; then
  echo "vm-run.sh: the kernel's last lines:" >&2
  tail -n 20 "$ctl/console.log" >&2
fi
[ -f "$ctl/started" ] || unusable "it did not boot (qemu exit status $rc)"
[ "$rc" -eq 124 ] && echo "vm-run.sh: the machine ran out of its time (BK_VM_TIMEOUT=${BK_VM_TIMEOUT:-3600} s)" >&2
echo "vm-run.sh: the machine stopped before the command ended (qemu exit status $rc)" >&2
exit 125
