# SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The two set-up commands: `make run` and `make test`. Both install what is missing first.
BUILD ?= build
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test bench clean sanitize sanitize-ui fuzz install translations package

deps:
	@bash scripts/install-deps.sh

configure: deps
	@if [ ! -f $(BUILD)/CMakeCache.txt ]; then \
	  cmake -S . -B $(BUILD) $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja") -DCMAKE_BUILD_TYPE=Release; \
	fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/src/kelvextalpro

# The program with its desktop entry, icon, metadata and text files under PREFIX, staged
# under DESTDIR when that is set (for packaging).
PREFIX ?= /usr/local
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# The Debian package $(BUILD)/kelvextalpro_<version>_<arch>.deb, checked by lintian (no error).
package: build
	cd $(BUILD) && cpack -G DEB
	lintian --fail-on error $(BUILD)/kelvextalpro_*.deb

# The Qt Linguist files in resources/translations brought up to date with the sources' texts
# (lupdate); the build compiles them (lrelease) into the program.
translations: configure
	cmake --build $(BUILD) --target update_translations

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 300

# Every benchmark program (its own output and JSON in $(BUILD)/bench-results), then one table
# of all figures, then the start-up probe against the toolkit's floor, then the terminal
# twin's probe: standard input of 10^6 lines in each language, the C language against bc
# (the package bc) over the lines both read, and its start-up against a C program's.
bench: build
	@mkdir -p $(BUILD)/bench-results
	@rm -f $(BUILD)/bench-results/*.json
	@echo "Benchmarks: $$(nproc) cores, load before$$(uptime | sed 's/.*load average//')" \
	  > $(BUILD)/bench-results/machine.txt
	@for b in $(BUILD)/bench/*Bench; do \
	  n=$$(basename $$b); echo "== $$n" >&2; \
	  $$b --benchmark_min_time=0.2 --benchmark_out=$(BUILD)/bench-results/$$n.json \
	    --benchmark_out_format=json > $(BUILD)/bench-results/$$n.txt 2>&1 || \
	    { tail -n 20 $(BUILD)/bench-results/$$n.txt; exit 1; }; \
	done
	@echo
	@cat $(BUILD)/bench-results/machine.txt
	@echo "Benchmarks: load after$$(uptime | sed 's/.*load average//')"
	@echo
	@bash scripts/bench-table.sh $(BUILD)/bench-results/*.json
	@echo
	@bash scripts/startup-probe.sh $(BUILD)
	@echo
	@$(BUILD)/bench/kelcliprobe $(BUILD)/src/kelvextal $(BUILD)/bench/kelclifloor

# The core and its tests again, under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	cmake -S . -B $(BUILD)-asan $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja") \
	  -DCMAKE_BUILD_TYPE=Debug -DKEL_CORE_ONLY=ON -DKEL_SANITIZE=ON
	cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 ctest --output-on-failure -j $(JOBS) --timeout 600

# The whole suite, ui included, under the same sanitizers (the toolkit's own allocations are
# not ours to free, so leak checking stays with the core run above).
sanitize-ui: deps
	cmake -S . -B $(BUILD)-asan-ui $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja") \
	  -DCMAKE_BUILD_TYPE=Debug -DKEL_SANITIZE=ON -DKEL_BENCH=OFF
	cmake --build $(BUILD)-asan-ui -j $(JOBS)
	cd $(BUILD)-asan-ui && UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ASAN_OPTIONS=halt_on_error=1:detect_leaks=0 QT_QPA_PLATFORM=offscreen \
	  ctest --output-on-failure -j $(JOBS) --timeout 600

# Each fuzz target for FUZZ_SECONDS (default 60), starting from its corpus in fuzz/corpus;
# with FUZZ_RUNS set, that many inputs from a fixed seed instead (repeatable, for CI).
# The targets are every fuzz/**/*Fuzz.cpp, so a new one needs no change here.
FUZZ_SECONDS ?= 60
FUZZ_LIMIT = $(if $(FUZZ_RUNS),-seed=1 -runs=$(FUZZ_RUNS),-max_total_time=$(FUZZ_SECONDS))
FUZZERS := $(sort $(basename $(notdir $(shell find fuzz -name '*Fuzz.cpp'))))
fuzz: deps
	cmake -S . -B $(BUILD)-fuzz $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja") \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DKEL_FUZZ=ON
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target $(FUZZERS)
	@for f in $(FUZZERS); do \
	  mkdir -p $(BUILD)-fuzz/corpus/$$f; \
	  echo "== $$f"; \
	  $(BUILD)-fuzz/fuzz/$$f $(FUZZ_LIMIT) -max_len=4096 \
	    -artifact_prefix=$(BUILD)-fuzz/ $(BUILD)-fuzz/corpus/$$f fuzz/corpus/$$f \
	    > $(BUILD)-fuzz/$$f.log 2>&1 || { tail -n 40 $(BUILD)-fuzz/$$f.log; exit 1; }; \
	  tail -n 1 $(BUILD)-fuzz/$$f.log; \
	done

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(BUILD)-asan-ui $(BUILD)-fuzz
