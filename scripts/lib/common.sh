# Shared by scripts/run and scripts/test: installs missing Debian packages and
# configures and builds the project in ./build.

KELVANE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
KELVANE_BUILD="$KELVANE_ROOT/build"

# Packages needed to build every program, test and benchmark.
KELVANE_BUILD_PACKAGES=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-noto-ui-core fonts-dejavu-core
  poppler-utils
  qt6-translations-l10n
)

kelvane_install_packages() {
  local missing=() package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Installing ${missing[*]} needs root or sudo." >&2; exit 1; }
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
}

# Builds the given targets, or everything when none is given.
kelvane_build() {
  local jobs targets=()
  jobs=$(nproc)
  [ $# -gt 0 ] && targets=(--target "$@")
  cmake -S "$KELVANE_ROOT" -B "$KELVANE_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$KELVANE_BUILD" -j "$jobs" "${targets[@]}"
}
