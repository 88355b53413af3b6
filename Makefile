# SPDX-License-Identifier: GPL-3.0-or-later
# The two everyday commands: `make run` and `make test`. Both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build deps package bench clean

deps:
	scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

# Started from the repository root, where the help file Quelmar.txt lives.
run: build
	./$(BUILD)/quelmar

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The Debian package, built and checked: $(BUILD)/quelmar_<version>_<arch>.deb
package: build
	scripts/check-package $(BUILD)

# Benchmarks and the start-up comparison; `$(BUILD)/bench/bench_quelmar -callgrind` counts instructions.
bench: build
	scripts/install-deps --dev
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen bench/bench_quelmar
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen bench/bench_scale
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen bench/bench_flags
	cd $(BUILD) && bench/bench_recall
	cd $(BUILD) && bench/bench_classserver
	cd $(BUILD) && bench/bench_homework
	bench/startup $(BUILD)

clean:
	rm -rf $(BUILD)
