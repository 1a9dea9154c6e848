# The user's entry point: `make run` starts the program, `make test` runs every test.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
BENCH_DIR ?= build-bench
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZERS = fuzz_options fuzz_chart_file fuzz_dbf fuzz_analysis fuzz_time_tables fuzz_cli_args
JOBS ?= $(shell nproc)
WERROR ?= $(if $(CI),ON,OFF)

CMAKE_FLAGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_WERROR=$(WERROR)

.PHONY: deps build run test test-sanitize bench screenshots fuzz install package clean

deps:
	tools/install-deps

$(BUILD_DIR)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)

build: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/src/app/velmora $(ARGS)

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON -DVELMORA_WERROR=$(WERROR)
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
		ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DVELMORA_WERROR=$(WERROR)
	cmake --build $(BENCH_DIR) -j $(JOBS) --target velmora-bench velmora-bench-ui
	$(BENCH_DIR)/bench/velmora-bench $(BENCH_ARGS)
	$(BENCH_DIR)/bench/velmora-bench-ui $(BENCH_ARGS)

# Pictures of the main windows, dialogs and graphs, drawn offscreen into SHOTS_DIR.
SHOTS_DIR ?= $(BUILD_DIR)/screenshots
screenshots: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS) --target velmora-screenshots
	$(BUILD_DIR)/tools/screenshots/velmora-screenshots $(SHOTS_DIR)

# Each libFuzzer target runs FUZZ_SECONDS seconds on its corpus in $(FUZZ_DIR)/corpus/, seeded
# from the shipped files; a crash stops with the reproducing input saved there.
fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DVELMORA_FUZZ=ON -DVELMORA_WERROR=$(WERROR)
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target $(FUZZERS)
	tools/run-fuzzers $(FUZZ_DIR) $(FUZZ_SECONDS) $(FUZZERS)

# make install [PREFIX=/usr/local] [DESTDIR=staging folder]
PREFIX ?= /usr/local
install: build
	DESTDIR=$(DESTDIR) cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# A Debian package of the same files (installed under /usr), in $(BUILD_DIR)/.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(BENCH_DIR) $(FUZZ_DIR)
