#!/usr/bin/env bash
# Installs what building, running and testing TARVIK needs on a Debian or
# Ubuntu machine, when it is missing: the compiler, CMake, ncurses (wide),
# GoogleTest, Google Benchmark, tmux (for the end-to-end tests), libpng (the
# graphs saved as PNG), the two font packages the graphs are drawn with,
# groff (the test of the manual), clang (make test builds the tree with both
# compilers) and clang-format 14 (the version the sources are laid out by),
# where the system has it. With --deb also what make deb needs.
set -euo pipefail

missing=()
have_header() { [ -e "/usr/include/$1" ]; }

command -v g++ >/dev/null 2>&1 || missing+=(g++)
command -v make >/dev/null 2>&1 || missing+=(make)
command -v cmake >/dev/null 2>&1 || missing+=(cmake)
have_header ncursesw/curses.h || have_header ncurses.h || missing+=(libncurses-dev)
have_header gtest/gtest.h || missing+=(libgtest-dev)
have_header benchmark/benchmark.h || missing+=(libbenchmark-dev)
command -v tmux >/dev/null 2>&1 || missing+=(tmux)
have_header png.h || have_header libpng16/png.h || missing+=(libpng-dev)
have_header zlib.h || missing+=(zlib1g-dev)
[ -e /usr/share/consolefonts/Lat15-VGA8.psf.gz ] || missing+=(console-setup-linux)
[ -e /usr/share/hershey-fonts/rowmant.jhf ] || missing+=(hershey-fonts-data)
command -v groff >/dev/null 2>&1 || missing+=(groff-base)
command -v clang++ >/dev/null 2>&1 || missing+=(clang)
if [ "${1:-}" = --deb ]; then
  command -v dpkg-shlibdeps >/dev/null 2>&1 || missing+=(dpkg-dev)
  command -v file >/dev/null 2>&1 || missing+=(file)   # CPack looks at the program with it
fi
[ -e /usr/share/terminfo/x/xterm-256color ] || [ -e /lib/terminfo/x/xterm-256color ] || missing+=(ncurses-term)

if [ "${1:-}" = --fuzz ]; then
  command -v clang++ >/dev/null 2>&1 || missing+=(clang)
  compgen -G '/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a' >/dev/null ||
    compgen -G '/usr/lib/llvm-*/lib/clang/*/lib/*/libclang_rt.fuzzer.a' >/dev/null ||
    missing+=(libclang-rt-dev)
fi

# clang-format of the version the tree is laid out by; a system without it
# (a newer release) still builds and tests, the layout check then only notes it.
wants_formatter=false
if ! command -v clang-format-14 >/dev/null 2>&1 &&
   ! { command -v clang-format >/dev/null 2>&1 && clang-format --version | grep -q 'version 14\.'; }; then
  wants_formatter=true
fi

[ ${#missing[@]} -eq 0 ] && ! $wants_formatter && exit 0

echo "Installing: ${missing[*]}$($wants_formatter && echo " clang-format-14")"
if [ "$(id -u)" -eq 0 ]; then
  apt_get=(apt-get)
elif command -v sudo >/dev/null 2>&1; then
  apt_get=(sudo apt-get)
elif [ ${#missing[@]} -eq 0 ]; then
  echo "note: clang-format-14 is missing and cannot be installed here; the layout check will be skipped"
  exit 0
else
  echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${apt_get[@]}" update -qq
if [ ${#missing[@]} -gt 0 ]; then
  "${apt_get[@]}" install -y -qq "${missing[@]}"
fi
if $wants_formatter; then
  "${apt_get[@]}" install -y -qq clang-format-14 ||
    echo "note: clang-format-14 is not available here; the layout check will be skipped"
fi
