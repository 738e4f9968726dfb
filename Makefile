# Thin wrappers over CMake. `make test` is what CI runs.
DEBUG_DIR   := build/debug
RELEASE_DIR := build/release
FUZZ_DIR    := build/fuzz
FUZZ_SECONDS ?= 60
CMAKE_GEN   := -G Ninja
JOBS        ?= $(shell nproc)
PREFIX      ?= /usr/local
DESTDIR     ?=

.PHONY: all deps format check-format test bench demo fuzz stress install package clean

all: test

deps:
	@scripts/install-deps

format: deps
	scripts/check-format --fix

check-format: deps
	scripts/check-format

$(DEBUG_DIR)/build.ninja: deps
	cmake -S . -B $(DEBUG_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DDRAVLEN_SANITIZE=ON

$(RELEASE_DIR)/build.ninja: deps
	cmake -S . -B $(RELEASE_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release

# The Release build is part of the test: its -O3 warnings differ from Debug's, and demo and bench use it;
# it is also what gets installed, so the installed tree and the package are tested from it.
test: check-format $(DEBUG_DIR)/build.ninja $(RELEASE_DIR)/build.ninja
	cmake --build $(DEBUG_DIR) -j $(JOBS)
	ctest --test-dir $(DEBUG_DIR) --output-on-failure -j $(JOBS) --timeout 300
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	scripts/test-installed $(RELEASE_DIR)
	scripts/run-fuzzers $(FUZZ_DIR) 5

# The long forms: each fuzzer for FUZZ_SECONDS, and the reliability suite with every run it has.
fuzz: deps
	scripts/run-fuzzers $(FUZZ_DIR) $(FUZZ_SECONDS)

stress: $(DEBUG_DIR)/build.ninja
	cmake --build $(DEBUG_DIR) -j $(JOBS) --target reliability_tests
	DRAVLEN_STRESS=1 ctest --test-dir $(DEBUG_DIR) --output-on-failure -R '^reliability\.' --timeout 3600

bench: deps $(RELEASE_DIR)/build.ninja
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	scripts/run-benchmarks $(RELEASE_DIR)

demo: deps $(RELEASE_DIR)/build.ninja
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	scripts/run-demo $(RELEASE_DIR)

# The Release build installed under PREFIX (staged under DESTDIR when set).
install: deps $(RELEASE_DIR)/build.ninja
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	DESTDIR="$(DESTDIR)" cmake --install $(RELEASE_DIR) --prefix "$(PREFIX)"

# The Debian package of the Release build: $(RELEASE_DIR)/dravlen_<version>_<arch>.deb.
package: deps $(RELEASE_DIR)/build.ninja
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	cd $(RELEASE_DIR) && cpack -G DEB

clean:
	rm -rf build
