# The two commands a newcomer needs: `make run` and `make test`.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: run test deps build build-asan test-default test-asan fuzz bench format format-check clean deps-arm64 build-arm64 test-arm64

deps:
	@scripts/install-deps

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

run: build
	build/default/src/app/singoff $(ARGS)

build-asan: build
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)

test-default: build
	ctest --preset default -j $(JOBS)

test-asan: build-asan
	ctest --preset asan -j $(JOBS)

fuzz: deps
	@if [ -x scripts/run-fuzz ]; then scripts/run-fuzz; fi

test: format-check test-default test-asan fuzz

# The 64-bit Arm build, its tests run under qemu, then the same stories and the
# same mix played by both builds and compared; it reads the data folder the host
# build renders. Not part of `make test`.
deps-arm64:
	@scripts/install-deps --arm64

build-arm64: build deps-arm64
	@cmake --preset arm64 >/dev/null
	@cmake --build --preset arm64 -j $(JOBS)

test-arm64: build-arm64
	ctest --preset arm64 -j $(JOBS)
	@scripts/arm64-compare build/default

bench: build
	@for b in build/default/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# Rewrites every C++ file as .clang-format says; format-check only reports.
format: deps
	@scripts/format-check --fix

format-check: deps
	@scripts/format-check

clean:
	rm -rf build
