# Two entry points: `make run` builds vek and runs it on the example,
# `make test` builds everything with the sanitizers and runs every test with a
# fresh temporary directory (TMPDIR) that the tests must leave empty; when the
# machine has clang++, every source is first compiled (syntax only) with it, so
# that the code stays portable (g++ builds and tests). A warning fails the
# build of `make test`; `make warnings` builds the release with its tests
# (-O3, where GCC finds other warnings) and the benchmarks, and fails on any
# warning too.
JOBS ?= $(shell nproc)
EXAMPLE ?= exemple.vek

.PHONY: run test build bench clean check-clang warnings

build:
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DVEK_TESTS=OFF
	cmake --build build/release -j $(JOBS)

run: build
	cd examples && ../build/release/vek $(EXAMPLE)

test: check-clang
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DVEK_SANITIZE=ON -DVEK_TESTS=ON \
	  -DVEK_WERROR=ON
	cmake --build build/test -j $(JOBS)
	@tmp=$$(mktemp -d); \
	TMPDIR=$$tmp ctest --test-dir build/test --output-on-failure -j $(JOBS); status=$$?; \
	left=$$(cd "$$tmp" && find . -mindepth 1 | sort); rm -rf "$$tmp"; \
	if [ -n "$$left" ]; then echo "Files the tests left in their temporary directory:"; echo "$$left"; exit 1; fi; \
	exit $$status

check-clang:
	@if command -v clang++ >/dev/null 2>&1; then \
	  echo "Compile-only check of the sources with $$(clang++ --version | head -n 1)"; \
	  find src -name '*.cpp' | sort | xargs -P $(JOBS) -n 1 clang++ -std=c++20 -fsyntax-only -Wall -Wextra -Isrc \
	    || { echo "clang++ cannot compile the sources"; exit 1; }; \
	else \
	  echo "clang++ absent: compile-only check skipped"; \
	fi

warnings:
	cmake -S . -B build/rel -DCMAKE_BUILD_TYPE=Release -DVEK_TESTS=ON -DVEK_BENCH=ON -DVEK_WERROR=ON
	cmake --build build/rel -j $(JOBS)

bench:
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DVEK_TESTS=OFF -DVEK_BENCH=ON
	cmake --build build/bench -j $(JOBS)

clean:
	rm -rf build
