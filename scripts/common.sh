# What the scripts share. Sourced, not run.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${PRESET:-release}
bin=$root/build/$preset/bin

# install_missing_packages LIST: a file in packaging/.
install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: make sure that the likes of packaging/$1 are installed." >&2
    return
  fi
  local package missing=() as_root=()
  for package in $(sed 's/#.*//' "$root/packaging/$1"); do
    [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) == *ii* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq -y --no-install-recommends "${missing[@]}" </dev/null >&2
}

# One job for each core, but no more than the memory holds: a compiler takes up to a gigabyte.
job_count() {
  local cores gigabytes
  cores=$(nproc)
  gigabytes=$(awk '/^MemAvailable/ { print int($2 / 1048576) }' /proc/meminfo)
  echo "${JOBS:-$((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))}"
}

# build [TARGET...]: all of them by default. Its output goes to standard error, which leaves standard output to the
# program that is run next.
build() {
  install_missing_packages packages.txt
  [[ -f $root/build/$preset/build.ninja ]] || (cd "$root" && cmake --preset "$preset" >&2)
  cmake --build "$root/build/$preset" --parallel "$(job_count)" --target "${@:-all}" >&2
}
