#!/usr/bin/env bash
# Installs, on Debian, what the builds and tests need when it is missing:
#   cmake, ninja-build, g++          the native build
#   googletest                       GoogleTest sources, built by the Windows build (and by the
#                                    native one where no GoogleTest is installed for CMake)
#   libbenchmark-dev                 the benchmark
#   clang, libclang-rt-N-dev         the fuzz target (libFuzzer, sanitizers; N is clang's version)
#   clang-format                     the formatting check of scripts/test.sh
#   g++-mingw-w64-x86-64-posix       the Windows cross compiler, and its binutils: windres, and
#                                    objcopy and objdump for the release package
#   wine, wine64                     runs the Windows build's tests and host
#   xvfb                             the display that Wine's windows and dialogs need
# With "screenshot", also what scripts/screenshot.sh needs:
#   python3                          runs scripts/xscreen.py, which presses the keys a user would
#                                    press and takes the picture
#   libxtst6                         the X test extension's library, by which xscreen.py presses keys
# With KLM_NO_INSTALL=1 in the environment it installs nothing, and runs no sudo or apt-get: it
# names what is missing and fails, for a machine whose packages someone else looks after.
set -euo pipefail

packages=()
need() { # need COMMAND-OR-PATH PACKAGE
    if [[ "$1" == /* ]]; then [[ -e "$1" ]] || packages+=("$2")
    else command -v "$1" >/dev/null 2>&1 || packages+=("$2"); fi
}

install() { # install PACKAGE...
    if [[ ${KLM_NO_INSTALL:-} == 1 ]]; then
        echo "install-deps.sh: missing, and KLM_NO_INSTALL=1 installs nothing: $*" >&2
        exit 1
    fi
    local sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    echo "Installing: $*"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "$@"
}

# Where this clang keeps its libFuzzer runtime; clang answers with the bare name if it has none.
fuzzer_runtime_found() {
    local runtime
    runtime=$(clang -print-file-name=libclang_rt.fuzzer-x86_64.a)
    [[ $runtime == /* && -e $runtime ]]
}

need cmake cmake
need ninja ninja-build
need g++ g++
need /usr/src/googletest/CMakeLists.txt googletest
need /usr/include/benchmark/benchmark.h libbenchmark-dev
need clang++ clang
need clang-format clang-format
need x86_64-w64-mingw32-g++-posix g++-mingw-w64-x86-64-posix
need wine wine
need /usr/lib/wine/wine64 wine64
need Xvfb xvfb
for group in "$@"; do
    case $group in
    screenshot)
        need python3 python3
        need /usr/lib/x86_64-linux-gnu/libXtst.so.6 libxtst6
        ;;
    *)
        echo "install-deps.sh: unknown group $group (known: screenshot)" >&2
        exit 2
        ;;
    esac
done

[[ ${#packages[@]} -eq 0 ]] || install "${packages[@]}"
# The runtime's package carries clang's major version, so it is known once clang is there.
fuzzer_runtime_found || install "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"
