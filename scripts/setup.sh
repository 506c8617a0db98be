#!/usr/bin/env bash
# Installs what the project needs on a fresh Debian 12 machine. `setup.sh run` installs what building and running the
# application need (the run command's set); `setup.sh` (or `setup.sh all`) installs that and what the tests and the
# checks need besides (the test command's). Idempotent and non-interactive; safe to run again.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
set_name="${1:-all}"
case "$set_name" in
  run | all) ;;
  *) echo "usage: setup.sh [run|all]" >&2; exit 2 ;;
esac

# Building and running: the compilers and build tools, Qt and the libraries the application and the stand-in backend
# link (the Qt modules of the CMake files, Quick's private part among them), the QML modules the application imports
# (and those they import), the plug-ins it loads (the platform, SVG and WebP images), Qt's own translations, the fonts
# it bundles or draws with. Nothing else: tests/scripts/test_setup_sets.py holds the QML modules to what is imported.
run_packages=(
  build-essential clang lld cmake ninja-build pkg-config python3
  qt6-base-dev qt6-base-private-dev qt6-declarative-dev qt6-declarative-private-dev qt6-declarative-dev-tools
  qt6-svg-dev qt6-pdf-dev
  qt6-image-formats-plugins qt6-qpa-plugins libqt6svg6
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtquick-shapes
  qml6-module-qt5compat-graphicaleffects qt6-translations-l10n
  qcoro-qt6-dev qtkeychain-qt6-dev libcpp-httplib-dev libssl-dev zlib1g-dev libbrotli-dev
  fonts-inter fonts-liberation2 fonts-material-design-icons-iconfont fonts-noto-color-emoji fontconfig
)
# The tests and the checks besides: the formatter; the ZIP tools and LibreOffice the file tests read their output
# with; Xvfb, xauth and D-Bus for the tests' private display and buses; desktop-file-utils for the desktop entry;
# mingw-w64 and wine for the Windows host; QML's test module; ccache, time and git for the builds and measurements.
test_packages=(
  clang-format
  zip unzip libreoffice-calc-nogui
  xvfb xauth dbus desktop-file-utils
  g++-mingw-w64-x86-64-posix wine wine64
  qml6-module-qttest
  ccache time git
)
packages=("${run_packages[@]}")
[ "$set_name" = all ] && packages+=("${test_packages[@]}")
# Node and npm fetch the fonts Debian lacks; a machine may already carry its own.
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)

# One query for all of them: the packages installed, by name.
declare -A installed=()
while read -r name status; do
  [ "$status" = "install ok installed" ] && installed["${name%%:*}"]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" = 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Fonts that Debian does not package come from npm, pinned, into a folder the build bundles as
# assets. The stamp names the set, so a changed set is fetched again.
fonts="$root/third_party/fonts"
stamp="fa-6.5.2+poppins-0.4.1"
if [ "$(cat "$fonts/.done" 2>/dev/null)" != "$stamp" ]; then
  rm -rf "$fonts"
  mkdir -p "$fonts"
  tmp="$(mktemp -d)"
  (cd "$tmp" && npm init -y >/dev/null 2>&1 \
     && npm install --no-audit --no-fund --silent @fortawesome/fontawesome-free@6.5.2 @expo-google-fonts/poppins@0.4.1 >/dev/null)
  fa="$tmp/node_modules/@fortawesome/fontawesome-free"
  cp "$fa/webfonts/fa-solid-900.ttf" "$fa/webfonts/fa-regular-400.ttf" "$fa/webfonts/fa-brands-400.ttf" "$fonts/"
  cp "$fa/LICENSE.txt" "$fonts/FONTAWESOME-LICENSE.txt"
  for w in 400Regular 500Medium 600SemiBold 700Bold 800ExtraBold; do
    cp "$tmp/node_modules/@expo-google-fonts/poppins/$w/Poppins_$w.ttf" "$fonts/"
  done
  rm -rf "$tmp"
  echo "$stamp" > "$fonts/.done"
fi
echo "setup: ok"
