#!/usr/bin/env bash
# Installs what is missing, builds Elemra with its tests and runs the whole suite headless:
# first built with AddressSanitizer and UndefinedBehaviorSanitizer (with Ninja), then as it
# ships (as the README builds it). Either run failing fails the script; the shipped build's
# summary comes last.
set -euo pipefail
cd "$(dirname "$0")/.."

./tools/install-dependencies.sh --tests

# The tree keeps the repository's formatting: any drift fails the run before anything builds.
./tools/format.sh --check

# Unoptimised, so that it builds quickly. Under the sanitizers the event storm walks a fifth
# of its usual steps per seed, and the packaging checks, which look at files rather than run
# code, are left to the shipped build.
sanitizers="$PWD/tests/sanitizers"
# intercept_tls_get_addr=0: GCC 12's runtime takes a thread-local block that happens to start
# 16 bytes into a page for the header of glibc before 2.25 and reads the words before it as an
# address; the leak check at exit then dies now and then ("Tracer caught signal 11") with
# nothing wrong in the program.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DELEMRA_SANITIZE=ON
cmake --build build-asan
ASAN_OPTIONS=intercept_tls_get_addr=0:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS="suppressions=$sanitizers/lsan.supp:print_suppressions=0" \
ELEMRA_STORM_STEPS=2500 \
    ctest --test-dir build-asan --output-on-failure --timeout 600 --label-exclude packaging -j2

# Built exactly as the README's "Building it your own way" says, with CMake's default
# generator, so that those commands are proven here.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build --parallel
ctest --test-dir build --output-on-failure --timeout 600
