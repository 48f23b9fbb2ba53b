#!/usr/bin/env bash
# Builds the libraries of the web build (SDL2, SDL2_image, SDL2_ttf with FreeType,
# SDL2_mixer, Box2D) with emscripten, from Debian's own source packages, into
# build/web-deps/prefix, with the JSON reader's headers beside them. Nothing comes from anywhere but Debian: the sources are fetched
# with `apt-get source` (the script enables the deb-src lines it needs), and the
# libraries use only their built-in decoders (stb_image for PNG, nanosvg for SVG,
# stb_vorbis for OGG, SDL's own WAV reader), so nothing else has to be built.
# A library already in the prefix is kept; delete build/web-deps to build them again.
# Usage: scripts/web/build-deps.sh [--jobs N]
set -euo pipefail
cd "$(dirname "$0")/../.."
root="$PWD"
jobs=3
if [ "${1:-}" = "--jobs" ]; then jobs="$2"; fi

deps="$root/build/web-deps"
src="$deps/src"
prefix="$deps/prefix"
mkdir -p "$src" "$prefix"

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

# The tools: emscripten itself, and dpkg-dev for apt-get source.
need=()
command -v emcmake >/dev/null || need+=(emscripten)
command -v dpkg-source >/dev/null || need+=(dpkg-dev)
command -v cmake >/dev/null || need+=(cmake)
command -v ninja >/dev/null || need+=(ninja-build)
if [ ${#need[@]} -gt 0 ]; then
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

# Debian's source lines, beside the binary ones the machine already has.
srclist=/etc/apt/sources.list.d/dreamhop-src.sources
if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
  $sudo tee "$srclist" >/dev/null <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  $sudo apt-get update -qq
fi

# fetch PACKAGE DIR-GLOB: the upstream source of a Debian source package, unpacked in src/.
fetch() {
  local package="$1" pattern="$2"
  if compgen -G "$src/$pattern/CMakeLists.txt" >/dev/null; then return; fi
  (cd "$src" && apt-get source --download-only -qq "$package" 2>/dev/null)
  local tarball
  tarball="$(ls "$src/${package}"_*.orig.tar.* | grep -v -- '-ft2\|\.asc$' | head -n 1)"
  tar -C "$src" -xf "$tarball"
}

# build NAME SOURCE-DIR CMAKE-OPTIONS...: configure, build and install one library, once.
build() {
  local name="$1" dir="$2"
  shift 2
  if [ -f "$prefix/.done-$name" ]; then echo "web deps: $name already built"; return; fi
  echo "web deps: building $name"
  local out="$deps/build-$name"
  rm -rf "$out"
  emcmake cmake -S "$dir" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$deps/$name.log" 2>&1 || { tail -n 30 "$deps/$name.log"; exit 1; }
  cmake --build "$out" -j "$jobs" >>"$deps/$name.log" 2>&1 || { tail -n 30 "$deps/$name.log"; exit 1; }
  cmake --install "$out" >>"$deps/$name.log" 2>&1 || { tail -n 30 "$deps/$name.log"; exit 1; }
  touch "$prefix/.done-$name"
}

start=$(date +%s)
fetch libsdl2 'SDL2-2*'
fetch libsdl2-image 'SDL2_image-*'
fetch libsdl2-ttf 'SDL2_ttf-*'
fetch libsdl2-mixer 'SDL2_mixer-*'
fetch freetype 'freetype-*'
fetch box2d 'box2d-*'
fetch nlohmann-json3 'json-*'
source_of() { compgen -G "$src/$1" | head -n 1; }

build sdl2 "$(source_of 'SDL2-2*')" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build freetype "$(source_of 'freetype-*')" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build sdl2-image "$(source_of 'SDL2_image-*')" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
  -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
build sdl2-ttf "$(source_of 'SDL2_ttf-*')" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
build sdl2-mixer "$(source_of 'SDL2_mixer-*')" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF
build box2d "$(source_of 'box2d-*')" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
build nlohmann-json "$(source_of 'json-*')" -DJSON_BuildTests=OFF -DJSON_Install=ON
# The SDL companions install no pkg-config file on this platform: the game's build finds
# them through these (static libraries: FreeType is named with SDL2_ttf).
pc() {
  local name="$1" libs="$2"
  cat >"$prefix/lib/pkgconfig/$name.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: $name
Description: $name for the web build
Version: 2
Requires: sdl2
Libs: -L\${libdir} $libs
Cflags: -I\${includedir}/SDL2
PC
}
pc SDL2_image -lSDL2_image
pc SDL2_ttf "-lSDL2_ttf -lfreetype"
pc SDL2_mixer -lSDL2_mixer
echo "web deps: ready in $prefix ($(( $(date +%s) - start )) s)"
