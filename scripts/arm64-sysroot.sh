#!/usr/bin/env bash
# Makes build/arm64-sysroot: the arm64 builds of the packages the game links,
# unpacked from this machine's own apt sources. Remade when the list changes.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
root="$PWD/build/arm64-sysroot"
packages=(
  libc6-dev libstdc++-12-dev libsdl2-dev libgles-dev libgl1-mesa-dri libegl-dev libegl-mesa0
  libbullet-dev librecast-dev libopenal-dev flite1-dev libsqlite3-dev libfreetype-dev libstb-dev
  libglm-dev libfmt-dev nlohmann-json3-dev libcli11-dev libgtest-dev libgmock-dev
)
stamp="$(printf '%s\n' "${packages[@]}" | sha1sum | cut -c1-12)"
if [ -f "$root/.stamp" ] && [ "$(cat "$root/.stamp")" = "$stamp" ]; then exit 0; fi

ember_install_missing g++-aarch64-linux-gnu qemu-user mmdebstrap
sources=()
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [ -s "$f" ] && sources+=("$f")
done
[ ${#sources[@]} -gt 0 ] || { echo "arm64 sysroot: this machine has no apt sources" >&2; exit 1; }
suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"
echo "== arm64: unpacking the sysroot ($suite)"
rm -rf "$root"
mkdir -p "$(dirname "$root")"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
include="$(IFS=,; echo "${packages[*]}")"
"${sudo[@]}" mmdebstrap --quiet --variant=extract --arch=arm64 --include="$include" "$suite" "$root" "${sources[@]}"
[ ${#sudo[@]} -eq 0 ] || "${sudo[@]}" chown -R "$(id -u):$(id -g)" "$root"
# Absolute links point into the host; make them point into the sysroot.
find "$root" -type l -lname '/*' | while read -r link; do
  ln -sfn "$root$(readlink "$link")" "$link"
done
echo "$stamp" > "$root/.stamp"
