#!/usr/bin/env bash
# ./test --sanitize: the whole suite built with clang under AddressSanitizer, UBSan and
# LeakSanitizer in a build folder of its own. It draws its own content pack: the content tests
# compare the pack with what this build's artgen draws, and clang's pictures differ from gcc's in
# the last bits.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sanitize="${PELLOWIN_SANITIZE_BUILD:-$root/build-sanitize}"

PELLOWIN_EXTRA_PACKAGES="clang-14 libclang-rt-14-dev ccache" "$root/scripts/setup.sh" --tests
if [ ! -f "$sanitize/build.ninja" ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  cmake -S "$root" --preset sanitize -B "$sanitize" "${launcher[@]}"
fi
cmake --build "$sanitize" -j "$(nproc)"

cd "$sanitize"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest -j "$(nproc)" --output-on-failure --timeout 600
