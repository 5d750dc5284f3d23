#!/usr/bin/env bash
# Installs the build into a staging folder (DESTDIR) as a packager does, then checks that the
# program, its resource folder, the desktop entry and the icon are where the configured layout
# puts them, and that a program in the installed bin folder finds its resources there.
# Usage: install_test.sh CMAKE BUILD_DIR PROBE BINDIR DATADIR DATAROOTDIR (full install paths)
set -euo pipefail
cmake_command=$1 build=$2 probe=$3 bindir=$4 datadir=$5 datarootdir=$6

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" "$cmake_command" --install "$build" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
[[ -x "$stage$bindir/zorvo" ]] || fail "no program at $bindir/zorvo"
[[ -d "$stage$datadir/zorvo" ]] || fail "no resource folder at $datadir/zorvo"
[[ -f "$stage$datarootdir/applications/zorvo.desktop" ]] || fail "no desktop entry under $datarootdir"
[[ -f "$stage$datarootdir/icons/hicolor/scalable/apps/zorvo.svg" ]] || fail "no icon under $datarootdir"

cp "$probe" "$stage$bindir/"
QT_QPA_PLATFORM=offscreen "$stage$bindir/$(basename "$probe")" \
  Help.pdf Ohje.pdf painKeskeytaFi.bmp painKeskeytaEn.bmp || fail "the installed program does not find its resources"
echo "installed layout: $bindir/zorvo, $datadir/zorvo"
