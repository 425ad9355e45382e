#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Sourced by ./play and ./check; says what it installs and touches no package
# manager when nothing is missing.
set -euo pipefail

EMBER_PACKAGES=(
  cmake ninja-build ccache g++ pkg-config
  libsdl2-dev libgles-dev libgl1-mesa-dri libegl-dev
  libbullet-dev librecast-dev libopenal-dev flite1-dev libsqlite3-dev
  libfreetype-dev libstb-dev fonts-quicksand fonts-materialdesignicons-webfont
  libglm-dev libfmt-dev nlohmann-json3-dev libcli11-dev libgtest-dev libgmock-dev
)

ember_install_missing() {
  local wanted=("${EMBER_PACKAGES[@]}" "$@") missing=() pkg
  for pkg in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    # A bare system may have no sudo: say what to do rather than fail on a missing command.
    if ! command -v sudo >/dev/null; then
      echo "These packages are missing and installing them needs root: ${missing[*]}" >&2
      echo "Run this once as root, or install sudo." >&2
      return 1
    fi
    sudo=(sudo)
  fi
  echo "Installing missing packages: ${missing[*]}"
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}
