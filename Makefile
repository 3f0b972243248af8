# make run  - install what is missing, build, start Zelk
# make test - install what is missing, build, run every test (also under ASan/UBSan)
JOBS ?= $(shell nproc)
BUILD ?= build
SAN_BUILD ?= build-san

.PHONY: deps configure build run test test-release test-san bench clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

# Everything: the program, every test and the benchmarks.
build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Only the program and the libraries it links.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target zelk
	./$(BUILD)/app/zelk

test-release: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Every test under ASan/UBSan, the Qt ones included (ctest puts them offscreen).
test-san: deps
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DZELK_SANITIZE=ON -DZELK_GUI=ON -DZELK_BENCH=OFF
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && ctest --output-on-failure -j $(JOBS)

test: test-release test-san

bench: build
	./$(BUILD)/bench/zelk_bench

clean:
	rm -rf $(BUILD) $(SAN_BUILD)
