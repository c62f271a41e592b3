# Sourced by ./test and ./run: installs the Debian packages the project needs, when missing.
boardgames_packages=(
  cmake g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev libvorbis-dev libogg-dev
  clang-format libfontconfig-dev fonts-dejavu-core xvfb xdotool imagemagick openbox x11-utils desktop-file-utils appstream
  pgn-extract
)
boardgames_missing=()
for p in "${boardgames_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || boardgames_missing+=("$p")
done
if (( ${#boardgames_missing[@]} )); then
  echo "Installing: ${boardgames_missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${boardgames_missing[@]}"
fi
unset boardgames_packages boardgames_missing sudo_cmd
