#!/usr/bin/env bash
# ./test --sanitize: the whole suite built with clang under AddressSanitizer, UBSan and
# LeakSanitizer in a build folder of its own. It takes the content pack that ./test's build made
# (built first, so it is current) rather than drawing it again under the sanitizers.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${PELLOWIN_BUILD:-$root/build}"
sanitize="${PELLOWIN_SANITIZE_BUILD:-$root/build-sanitize}"

"$root/scripts/setup.sh"
if [ ! -f "$sanitize/build.ninja" ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$sanitize" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPELLOWIN_SANITIZE=ON -DPELLOWIN_PACK_FROM="$build/data" "${launcher[@]}"
fi
cmake --build "$sanitize" -j "$(nproc)"

cd "$sanitize"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
# Slow unwinding gives leak reports the whole stack that their suppressions match against.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:fast_unwind_on_malloc=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
ctest -j "$(nproc)" --output-on-failure --timeout 600
