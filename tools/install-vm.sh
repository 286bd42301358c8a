#!/usr/bin/env bash
# Installs what tools/vm-run.sh needs to boot its emulated x86-64 machine:
# qemu, a Debian kernel (whose modules mount the shared folders) and a static
# busybox for the machine's small initramfs. Wine, Xvfb and the rest come
# from tools/install-deps.sh: the machine runs this machine's own programs.
# Idempotent: does nothing when everything is already there.
set -euo pipefail

packages=(qemu-system-x86 linux-image-amd64 busybox-static)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
