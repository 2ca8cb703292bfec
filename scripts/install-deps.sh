#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, and any named as arguments;
# does nothing when all are there.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache pkg-config lld clang-format
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev qt6-l10n-tools qt6-tools-dev
    qtkeychain-qt6-dev openssl
    zlib1g-dev libgtest-dev googletest libbenchmark-dev
    python3 python3-fonttools
    fonts-urw-base35 fonts-stix fonts-croscore fonts-liberation fontconfig
    qpdf poppler-utils libxml2-utils librsvg2-bin wamerican
    xvfb xdotool imagemagick x11-utils locales
    "$@"
)
# Node.js and npm run the renderers that check the TeX and AsciiMath output; any installed ones will do.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The real-window check runs under en_US.UTF-8.
if command -v locale-gen >/dev/null && ! locale -a 2>/dev/null | grep -qi '^en_US\.utf-\?8$'; then
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
    "${sudo_cmd[@]}" sed -i 's/^# *\(en_US.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^en_US.UTF-8 UTF-8' /etc/locale.gen || echo 'en_US.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
    "${sudo_cmd[@]}" locale-gen >/dev/null
fi

"$(dirname "$0")/install-oracle.sh"
