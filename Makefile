# TARVIK: the two commands of a fresh machine.
#   make run [NAME=SMITH]   builds and starts the program (the demo golfer when no name is given)
#   make test               builds from scratch in its own folder and runs every test
#   make check              the same build and tests in a kept folder, for the quick edit-test loop
# Also: make bench (the benchmarks, in a release build), make demo (a fresh demo golfer),
# make install [PREFIX=/usr/local] [DESTDIR=...], make deb (a Debian package in build/),
# make format (lays the sources out by .clang-format).

BUILD      := build
TEST_BUILD := build-test
BENCH_BUILD:= build-bench
CHECK_BUILD:= build-check
CLANG_BUILD:= build-test-clang
FUZZ_BUILD := build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := golfer_file golfer_reader text_file key_decoder csv tee_file
JOBS       := $(shell nproc 2>/dev/null || echo 2)
DEMO_DIR   := $(BUILD)/demo
PREFIX     ?= /usr/local
# The test build of make test and make check: warnings are errors, sanitizers on.
TEST_CONFIG:= -DCMAKE_BUILD_TYPE=Debug -DTARVIK_WERROR=ON -DTARVIK_SANITIZE=ON
# The release build of make build, run, install and deb: the program, the demo
# golfer's maker and the compressed manual, no tests (so that building all of it
# builds everything the install takes), with the distribution's hardening flags
# (fortify, stack protector, relro, bind now) where dpkg-buildflags gives them.
HARDENING   = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
RELEASE_CONFIG = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVIK_TESTS=OFF \
  $(if $(shell command -v dpkg-buildflags),\
    -DCMAKE_CXX_FLAGS="$(shell $(HARDENING) CPPFLAGS) $(shell $(HARDENING) CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(shell $(HARDENING) LDFLAGS)")

.PHONY: run test check bench fuzz deps build clean demo install deb format clang-build

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) $(RELEASE_CONFIG) >/dev/null
	cmake --build $(BUILD) -j $(JOBS) -- --no-print-directory

# The demo golfer is made once, in a scratch folder of the build, so that the
# rounds typed into it stay from one run to the next; make demo makes it afresh.
$(DEMO_DIR)/DEMO.TVG:
	@mkdir -p $(DEMO_DIR)
	@$(BUILD)/make_demo_golfer $@

demo: build
	@rm -f $(DEMO_DIR)/DEMO.TVG $(DEMO_DIR)/DEMO.TVQ $(DEMO_DIR)/DEMO.TVL $(DEMO_DIR)/DEMO.TVX
	@$(MAKE) -s --no-print-directory $(DEMO_DIR)/DEMO.TVG
	@echo "A fresh demo golfer is in $(DEMO_DIR)/DEMO.TVG."

ifeq ($(strip $(NAME)),)
run: build
	@$(MAKE) -s --no-print-directory $(DEMO_DIR)/DEMO.TVG
	@exec $(BUILD)/tarvik $(DEMO_DIR)/DEMO
else
run: build
	@exec $(BUILD)/tarvik $(NAME)
endif

# Also the layout check, and the whole tree built with clang as well, its
# warnings errors too, so that the code holds the bar of both compilers.
test: deps
	@scripts/format.sh --check
	rm -rf $(TEST_BUILD)
	cmake -S . -B $(TEST_BUILD) $(TEST_CONFIG)
	cmake --build $(TEST_BUILD) -j $(JOBS) -- --no-print-directory
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)
	rm -rf $(CLANG_BUILD)
	@$(MAKE) -s --no-print-directory clang-build

clang-build:
	@if command -v clang++ >/dev/null 2>&1; then \
	  echo "Building the tree with clang, warnings as errors"; \
	  cmake -S . -B $(CLANG_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
	    -DTARVIK_WERROR=ON >/dev/null && \
	  cmake --build $(CLANG_BUILD) -j $(JOBS) -- --no-print-directory >/dev/null; \
	else \
	  echo "note: clang++ is not installed; the tree is built with g++ only"; \
	fi

format:
	@scripts/format.sh

# As make test, but the build folder is kept, so that only what changed is built again.
check: deps
	@scripts/format.sh --check
	cmake -S . -B $(CHECK_BUILD) $(TEST_CONFIG) >/dev/null
	cmake --build $(CHECK_BUILD) -j $(JOBS) -- --no-print-directory
	cd $(CHECK_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DTARVIK_BENCHMARKS=ON >/dev/null
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target tarvik_bench tarvik_pty_bench tarvik_memory_floor \
	  tarvik_command_bench tarvik -- --no-print-directory
	$(BENCH_BUILD)/bench/tarvik_bench
	$(BENCH_BUILD)/bench/tarvik_pty_bench $(BENCH_BUILD)/tarvik xterm-256color
	$(BENCH_BUILD)/bench/tarvik_pty_bench $(BENCH_BUILD)/tarvik xterm
	$(BENCH_BUILD)/bench/tarvik_command_bench $(BENCH_BUILD)/tarvik

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# What the package needs comes first: dpkg-buildflags gives the build its flags.
deb:
	@scripts/install-deps.sh --deb
	@$(MAKE) --no-print-directory build
	cd $(BUILD) && cpack -G DEB
	@ls $(BUILD)/tarvik_*.deb

# New inputs go to the build folder's corpus; the seeds in fuzz/corpus/ are
# read only; a crash is written to fuzz/crashes/<target>/ and stops the run.
fuzz:
	@scripts/install-deps.sh --fuzz
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DTARVIK_FUZZ=ON -DTARVIK_SANITIZE=ON >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS) $(addprefix --target fuzz_,$(FUZZ_TARGETS)) \
	  -- --no-print-directory
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t fuzz/crashes/$$t; \
	  echo "fuzzing $$t for $(FUZZ_SECONDS) s"; \
	  $(FUZZ_BUILD)/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=fuzz/crashes/$$t/ $(FUZZ_BUILD)/corpus/$$t fuzz/corpus/$$t || exit 1; \
	done

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(BENCH_BUILD) $(CHECK_BUILD) $(CLANG_BUILD) $(FUZZ_BUILD)
