#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs that are missing.
set -euo pipefail
PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config bc
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libqt6svg6 fonts-dejavu-core
  libpq-dev postgresql-15 postgresql-client-15
  libcurl4-openssl-dev libssl-dev openssl ca-certificates
  nlohmann-json3-dev libxlsxwriter-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev unzip
  qt6-translations-l10n
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
SUDO=""; [ "$(id -u)" = 0 ] || SUDO=sudo
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
# Debian starts its own cluster on install; the project uses a private one.
