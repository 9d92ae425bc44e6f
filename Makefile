# `make run` and `make test` install what is missing, configure, build and go.
SHELL := /bin/bash
BUILD ?= build
JOBS ?= $(shell scripts/default-jobs)
# Tests mostly wait, so more of them run at once than compilers (scripts/default-test-jobs).
TEST_JOBS ?= $(shell scripts/default-test-jobs $(JOBS))
CMAKE_FLAGS ?=
GENERATOR := -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache

.PHONY: all deps configure build test run package package-check asan asan-configure tsan \
  tsan-configure fuzz bench format clean

all: build

deps:
	@scripts/install-deps

# The compilers of the build folder (the sanitizer builds keep the system's compiler, the fuzz
# build uses clang for libFuzzer): clang 14 builds a fresh clone on two cores in about two thirds
# of GCC 12's time (17 against 26 minutes), most of the gain in the tests' unoptimised code, which
# clang compiles in about half the time. `make CXX_COMPILER=g++ C_COMPILER=gcc` builds with GCC.
C_COMPILER ?= clang-14
CXX_COMPILER ?= clang++-14
CONFIGURE = cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_C_COMPILER=$(C_COMPILER) \
  -DCMAKE_CXX_COMPILER=$(CXX_COMPILER) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
# What a build folder was configured with; another value configures it again (CMake starts a
# folder made with other compilers over).
CONFIG_KEY = $(CMAKE_FLAGS) $(C_COMPILER) $(CXX_COMPILER)

# `make configure` always configures; the build configures only a new build folder or one made
# with other CMAKE_FLAGS or compilers (the folder keeps those it was made with), since CMake's own
# check configures again when a CMakeLists.txt changes.
configure: deps
	$(CONFIGURE)
	@echo '$(CONFIG_KEY)' >$(BUILD)/.make-cmake-flags

build: deps
	@if [ ! -f $(BUILD)/build.ninja ] || [ "$$(cat $(BUILD)/.make-cmake-flags 2>/dev/null)" != '$(CONFIG_KEY)' ]; then \
	  echo '$(CONFIGURE)' && $(CONFIGURE) && echo '$(CONFIG_KEY)' >$(BUILD)/.make-cmake-flags; \
	fi
	cmake --build $(BUILD) -j $(JOBS)

# A test that fails is run once more before it counts as failed: a few integration tests drive
# real sockets and a child testbed on a loaded machine. Both outcomes stay in the output, and the
# tests that passed only on their second run are named at the end.
test: build
	@scripts/check-shared-path $(BUILD) || true
	cd $(BUILD) && $(CURDIR)/scripts/ctest-rerun --output-on-failure -j $(TEST_JOBS) --timeout 600

# At a terminal the run is the foreground job of an interactive shell of its own (no start-up
# files, no history): a Ctrl+C reaches the run's process group alone, which closes the program and
# then stops the rest, and make ends with the run's status, 0 after a Ctrl+C. In the terminal's
# foreground group with the run, make would die of the interrupt (a status of 130). The shell
# gives the terminal back to make when the run has ended (the "&& :" keeps it from replacing
# itself with the run, which would leave the terminal to the run's ended group). Without a
# terminal the run starts plainly. ARGS holds the program's own options, as a shell reads them:
# make run ARGS='--log-to-console'.
# A user's run asks sudo's question (scripts/ask-root) before the build, not after it; a Ctrl+C
# there ends make before anything is built or started.
# RUN_BUILD=0 runs the build folder as it stands, without building it first: the end-to-end tests
# run the build they test (a sanitizer build among them, which `make build` would configure over).
# make's own -o does not reach the build, which the run makes in a make of its own.
ARGS ?=
RUN_BUILD ?= 1
run: deps
	@if [ -t 0 ]; then scripts/ask-root || [ $$? -ne 130 ] || exit 130; fi
	@if [ '$(RUN_BUILD)' != 0 ]; then $(MAKE) --no-print-directory build; fi
	@if [ -t 0 ]; then \
	  bash --norc --noprofile +o history -i -c 'scripts/run "$$0" "$$@" && :' '$(BUILD)' $(ARGS); \
	else scripts/run '$(BUILD)' $(ARGS); fi

# The Debian package of the program (build/velquor_<version>_<arch>.deb), its dependencies read
# from the binaries.
package: build
	cd $(BUILD) && cpack -G DEB

# Installs that package into a clean Debian 12 made by debootstrap and starts the program there
# under Xvfb up to its login page (scripts/package-check). Fetches a whole system, so it is not
# part of `make test`.
package-check: package
	scripts/package-check $(BUILD)

# Debug build of everything (library, program, tools, tests and the fuzz targets' seed runs) with
# AddressSanitizer and UndefinedBehaviorSanitizer, and every test of it. Leaks that lie inside Qt,
# D-Bus, fontconfig or Mesa, and that the program cannot free, are named in
# scripts/sanitizer-suppressions.txt, each with its reason, and each run prints how many leaks
# and bytes each entry took. The test programs that host Qt Quick's windows or the web view let
# through the blocks that Qt's and Chromium's own code leaves, and two faults of Chromium's, where
# that code makes them (tests/support/qt_sanitizer.cpp); every check runs in them as in every
# other. Stack frames of the functions that return are checked after they return too
# (detect_stack_use_after_return: a callback that reads a caller's frame that has gone).
# Line tables only (-g1): reports keep exact files and lines at a fraction of the disk of full
# debug information. -O0: the instrumented sources compile in less than half the time they take
# at -O1 (17 s against 38 s for one of the library's heavier sources), and the build is most of
# the run.
SANITIZER_CFLAGS = -O0 -g1
# The program's runs on a display (the cases of `make run`) draw with OpenGL there
# (QSG_RHI_BACKEND=opengl), not with the software renderer the program would choose on Xvfb:
# that renderer's textures are left out of the leak check only with full allocation stacks, and
# with those every allocation is slow enough that the cases' screen steps run out of time.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:strict_init_order=1:detect_stack_use_after_return=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/sanitizer-suppressions.txt:print_suppressions=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 QSG_RHI_BACKEND=opengl
# `make asan-configure` and `make tsan-configure` only configure their folders (ASAN_BUILD,
# TSAN_BUILD): `make test` checks that both still configure and can make every target's inputs.
ASAN_BUILD ?= build-asan
TSAN_BUILD ?= build-tsan
asan-configure: deps
	cmake -S . -B $(ASAN_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DVELQUOR_SANITIZE=ON \
	  -DVELQUOR_BUILD_BENCH=OFF '-DCMAKE_C_FLAGS_DEBUG=$(SANITIZER_CFLAGS)' \
	  '-DCMAKE_CXX_FLAGS_DEBUG=$(SANITIZER_CFLAGS)'
# After the tests, the run's totals of each suppression (scripts/sanitizer-suppression-counts).
asan: asan-configure
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && { $(SANITIZER_ENV) $(CURDIR)/scripts/ctest-rerun --output-on-failure \
	  -j $(JOBS) --timeout 1200; status=$$?; $(CURDIR)/scripts/sanitizer-suppression-counts \
	  $(CURDIR)/scripts/sanitizer-suppressions.txt Testing/Temporary/LastTest.log; exit $$status; }

# ThreadSanitizer over the library, the tools and the client areas that build without the program
# (the platform layer, capture and DNS), as `make fuzz` builds them: their tests labelled
# TSAN_LABEL (the areas' by default; TSAN_LABEL= for every test of the build). Qt is not built
# for ThreadSanitizer; scripts/tsan-suppressions.txt names what it cannot see inside Qt, each
# with its reason, and the build's test programs show it the hand-overs of the program's work
# through Qt's queues and start QProcess's children with fork() (tests/client/support/tsan_*.cpp).
# The build knows the tests' options too: the probe's cases run with them.
TSAN_LABEL ?= client
# Each test program prints the suppressions that took a report, and how many (print_suppressions);
# the run ends with their totals.
TSAN_OPTIONS_VALUE = suppressions=$(CURDIR)/scripts/tsan-suppressions.txt:second_deadlock_stack=1:history_size=4:print_suppressions=1
TSAN_ENV = TSAN_OPTIONS=$(TSAN_OPTIONS_VALUE)
tsan-configure: deps
	cmake -S . -B $(TSAN_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DVELQUOR_THREAD_SANITIZER=ON \
	  -DVELQUOR_BUILD_CLIENT=OFF -DVELQUOR_CLIENT_AREAS=ON -DVELQUOR_BUILD_BENCH=OFF \
	  '-DCMAKE_C_FLAGS_DEBUG=$(SANITIZER_CFLAGS)' '-DCMAKE_CXX_FLAGS_DEBUG=$(SANITIZER_CFLAGS)' \
	  '-DVELQUOR_TSAN_OPTIONS=$(TSAN_OPTIONS_VALUE)'
tsan: tsan-configure
	cmake --build $(TSAN_BUILD) -j $(JOBS)
	cd $(TSAN_BUILD) && { $(TSAN_ENV) $(CURDIR)/scripts/ctest-rerun --output-on-failure \
	  -j $(TEST_JOBS) --timeout 1200 $(if $(TSAN_LABEL),-L '^$(TSAN_LABEL)$$'); status=$$?; \
	  $(CURDIR)/scripts/sanitizer-suppression-counts $(CURDIR)/scripts/tsan-suppressions.txt \
	  Testing/Temporary/LastTest.log; exit $$status; }

# libFuzzer targets (clang) and their seed folders. Every target runs over its seeds once;
# FUZZ_SECONDS=N fuzzes each target for N seconds from its seeds. (`make test` builds the same
# entry points with the normal compiler and feeds each its seeds: the ctest label "fuzz".)
FUZZ_SECONDS ?= 0
fuzz: deps
	CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DVELQUOR_FUZZ=ON -DVELQUOR_BUILD_CLIENT=OFF -DVELQUOR_CLIENT_AREAS=ON -DVELQUOR_BUILD_TESTS=OFF \
	  -DVELQUOR_BUILD_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS)
	scripts/run-fuzz build-fuzz $(FUZZ_SECONDS) $(JOBS)
	@echo "fuzz targets are in build-fuzz/fuzz/, their seeds in build-fuzz/seeds/"

bench: configure
	cmake --build $(BUILD) -j $(JOBS) --target all benchmarks
	@for b in $$(find $(BUILD)/bench -maxdepth 3 -type f -executable -name 'bench_*'); do echo "== $$b"; $$b; done

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD) build-fuzz
