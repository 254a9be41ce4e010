#!/usr/bin/env bash
# Installs, on Debian, what the builds and tests need when it is missing:
#   cmake, ninja-build, g++          the native build
#   googletest                       GoogleTest sources, built by both builds
#   libbenchmark-dev                 the benchmark
#   clang, libclang-rt-14-dev         the fuzz target (libFuzzer, sanitizers)
#   g++-mingw-w64-x86-64-posix       the Windows cross compiler, and its binutils: windres, and
#                                    objcopy and objdump for the release package
#   wine, wine64                     runs the Windows build's tests and host
#   xvfb                             the display that Wine's windows and dialogs need
set -euo pipefail

packages=()
need() { # need COMMAND-OR-PATH PACKAGE
    if [[ "$1" == /* ]]; then [[ -e "$1" ]] || packages+=("$2")
    else command -v "$1" >/dev/null 2>&1 || packages+=("$2"); fi
}
need cmake cmake
need ninja ninja-build
need g++ g++
need /usr/src/googletest/CMakeLists.txt googletest
need /usr/include/benchmark/benchmark.h libbenchmark-dev
need clang++ clang
need /usr/lib/llvm-14/lib/clang/14.0.6/lib/linux/libclang_rt.fuzzer-x86_64.a libclang-rt-14-dev
need x86_64-w64-mingw32-g++-posix g++-mingw-w64-x86-64-posix
need wine wine
need /usr/lib/wine/wine64 wine64
need Xvfb xvfb

[[ ${#packages[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
echo "Installing: ${packages[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${packages[@]}"
