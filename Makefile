# TARVIK: the two commands of a fresh machine.
#   make run [NAME=SMITH]   builds and starts the program (the demo golfer when no name is given)
#   make test               builds from scratch in its own folder and runs every test
# Also: make bench (the benchmarks, in a release build).

BUILD      := build
TEST_BUILD := build-test
BENCH_BUILD:= build-bench
JOBS       := $(shell nproc 2>/dev/null || echo 2)
DEMO_DIR   := $(BUILD)/demo

.PHONY: run test bench deps build clean

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target tarvik make_demo_golfer

ifeq ($(strip $(NAME)),)
# The demo golfer is made afresh in a scratch folder, so the repository stays clean.
run: build
	@mkdir -p $(DEMO_DIR)
	@$(BUILD)/make_demo_golfer $(DEMO_DIR)/DEMO.TVG
	@cd $(DEMO_DIR) && exec $(CURDIR)/$(BUILD)/tarvik DEMO
else
run: build
	@exec $(BUILD)/tarvik $(NAME)
endif

test: deps
	rm -rf $(TEST_BUILD)
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTARVIK_WERROR=ON -DTARVIK_SANITIZE=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DTARVIK_BENCHMARKS=ON >/dev/null
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target tarvik_bench tarvik_pty_bench tarvik
	$(BENCH_BUILD)/bench/tarvik_bench
	$(BENCH_BUILD)/bench/tarvik_pty_bench $(BENCH_BUILD)/tarvik xterm-256color
	$(BENCH_BUILD)/bench/tarvik_pty_bench $(BENCH_BUILD)/tarvik xterm

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(BENCH_BUILD)
