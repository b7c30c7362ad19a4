# The front door on Debian 12. Every target first installs whatever it lacks.

DEPS ?= $(CURDIR)/.deps
JOBS ?= $(shell nproc)
# Test programs that run at once: four, or fewer when JOBS asks for fewer.
TEST_JOBS = $(shell echo $$(( $(JOBS) < 4 ? $(JOBS) : 4 )))
FUZZ_SECONDS ?= 600
# The Wine prefix of `make run`. It holds the user's settings, so `make clean` leaves it.
RUN_PREFIX ?= $(CURDIR)/.wine

CONFIGURE = cmake -G Ninja --log-level=WARNING --toolchain cmake/mingw-i686.cmake -DVELTO_DEPS=$(DEPS)
# $(call private_wine,NAME): a virtual display and a Wine prefix of its own, away from the user's desktop and settings.
private_wine = env -u DISPLAY WINEPREFIX=$(CURDIR)/build/wine-$(1) scripts/with-wine $(DEPS)
SOURCES = $(shell find $(filter-out build dist,$(wildcard *)) -name '*.h' -o -name '*.c' -o -name '*.cpp')

.PHONY: help setup dist run screenshots test test-name bench-programs bench fuzzers fuzz fuzz-replay format check-format clean

help:
	@echo "make run [LAYOUT=code] open the panel; ORRA is Advanced, ORRB Basic, ORRE Compact"
	@echo "make test [ONLY=name]  build and run all tests, or one test program"
	@echo "make screenshots       a picture of each layout, in dist/screenshots/"
	@echo "make bench [ONLY=name] measure the deliverables against their bars for speed and size"
	@echo "make fuzz              fuzz the preset readers for FUZZ_SECONDS (fuzz-replay only replays the seeds)"
	@echo "make dist              the optimised deliverables, in dist/"
	@echo "make format            format the sources (check-format only checks)"
	@echo "make clean             remove build/ and dist/"

setup:
	@scripts/setup $(DEPS)

build/release/build.ninja: | setup
	$(CONFIGURE) -B build/release -DCMAKE_BUILD_TYPE=Release

build/checked/build.ninja: | setup
	$(CONFIGURE) -B build/checked -DCMAKE_BUILD_TYPE=Checked -DVELTO_TESTS=ON

build/fuzz/build.ninja: | setup
	cmake -G Ninja --log-level=WARNING -S tests/fuzz -B build/fuzz -DCMAKE_CXX_COMPILER=clang++

dist: build/release/build.ninja
	cmake --build build/release -j $(JOBS)
	cmake --install build/release --prefix dist

ifeq ($(DISPLAY),)
run:
	@echo "There is no display to open the panel on (DISPLAY is not set). 'make screenshots' draws it without one." >&2
	@exit 1
else
run: dist
	@WINEPREFIX=$(RUN_PREFIX) scripts/with-wine $(DEPS) scripts/run-panel dist $(LAYOUT)
endif

screenshots: dist
	@$(call private_wine,screenshots) scripts/screenshots dist

# A wrong name would reach the build tool only as an unknown target, so the names are said instead.
test-name: build/checked/build.ninja
	@cmake --build build/checked --target build.ninja >/dev/null
	@names=$$(ctest --test-dir build/checked -N | sed -n 's/^ *Test *#[0-9]*: //p'); \
	  printf "%s\n" $$names | grep -qx -- '$(ONLY)' || \
	  { echo "make test: there is no test program '$(ONLY)'. ONLY= takes one of:" $$names >&2; exit 1; }

test: build/checked/build.ninja $(if $(ONLY),test-name $(if $(filter end_to_end robustness delivered_host,$(ONLY)),dist),dist fuzz-replay)
	cmake --build build/checked -j $(JOBS) $(if $(ONLY),--target $(ONLY)_test)
	$(call private_wine,test) ctest --test-dir build/checked -j $(TEST_JOBS) --output-on-failure --no-tests=error $(if $(ONLY),-R '^$(ONLY)$$')

bench-programs: build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target all Bench
	cmake --install build/release --prefix build/release/bench

bench: bench-programs
	@$(call private_wine,bench) wine32 build/release/bench/Bench.exe $(ONLY) </dev/null

fuzzers: build/fuzz/build.ninja
	cmake --build build/fuzz -j $(JOBS)

fuzz: fuzzers
	tests/fuzz/run build/fuzz $(FUZZ_SECONDS)

fuzz-replay: fuzzers
	tests/fuzz/run build/fuzz

format: setup
	@clang-format -i $(SOURCES)

check-format: setup
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build dist
