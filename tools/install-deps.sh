#!/usr/bin/env bash
# Installs what building and testing Zorvo needs on Debian 12 or Ubuntu, when it is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev libxcb1-dev
  libgtest-dev googletest
  fonts-dejavu-core
  xvfb openbox xdotool x11-utils x11-xserver-utils
  # bench/startup.sh's window watcher (Xlib and the DAMAGE extension)
  libxdamage-dev
  clang libclang-rt-14-dev
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
# clang's fuzzing runtime is optional: the tests fall back to a randomized test without it.
optional=(clang libclang-rt-14-dev)
required=()
for package in "${missing[@]}"; do
  [[ " ${optional[*]} " == *" $package "* ]] || required+=("$package")
done
if [ ${#required[@]} -gt 0 ]; then
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${required[@]}"
fi
for package in "${optional[@]}"; do
  if [[ " ${missing[*]} " == *" $package "* ]]; then
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "$package" \
      || echo "Note: $package is not available; the fuzz test runs as a randomized test instead."
  fi
done
