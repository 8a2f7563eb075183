option(ZEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ZEL_FUZZ "Also build the libFuzzer targets (needs clang and ZEL_SANITIZE)" OFF)
option(ZEL_BUILD_GUI "Build the Qt programs and their tests" ON)
option(ZEL_BUILD_BENCH "Build the benchmarks of bench/" ON)
# Under the sanitizers a process costs more to start and end (the leak check)
# than most cases cost to run: each test program is then one CTest entry.
option(ZEL_TEST_PER_PROGRAM "One CTest entry per test program instead of per test case" OFF)

if(ZEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(ZEL_FUZZ AND NOT (ZEL_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "Clang"))
  message(FATAL_ERROR "ZEL_FUZZ needs clang (CXX=clang++) and ZEL_SANITIZE=ON")
endif()
# What a fuzz target and the libraries it reaches are compiled with:
# libFuzzer's coverage, so it can steer, at -O1 for its speed.
set(ZEL_FUZZ_COVERAGE -fsanitize=fuzzer-no-link -O1)

# zel_add_test(name SOURCES ... LIBS ...): one GoogleTest executable under CTest.
function(zel_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  # The test headers (GoogleTest, GoogleMock, Qt) cost more to compile than
  # most test files: a few files share one compile.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 6)
  # GCC takes a file included into the batch for a header, and a fixture in
  # its anonymous namespace that TEST_F derives from for a header's fault.
  target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  # The code under test is built -O2 in its libraries; a test program's own
  # code only drives it, and compiles a third faster at -O1.
  target_compile_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O1>)
  # zel_test_main sets QT_QPA_PLATFORM=offscreen and ZEL_BIN_DIR for the tests.
  target_link_libraries(${name} PRIVATE ${T_LIBS} zel_test_main)
  if(ZEL_TEST_PER_PROGRAM)
    # GoogleTest's own report names each failing case. A program runs its
    # cases one after the other, so it gets their time-outs together, and the
    # larger programs start first (no earlier run tells CTest their cost).
    add_test(NAME ${name} COMMAND ${name})
    list(LENGTH T_SOURCES cost)
    set_tests_properties(${name} PROPERTIES TIMEOUT 3600 COST ${cost})
    return()
  endif()
  include(GoogleTest)
  # Cases carry their own names; the raw bytes of a parameter say nothing.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# zel_add_fuzzer(name SOURCES ... LIBS ...): a libFuzzer target (fuzz/ is
# added only with ZEL_FUZZ). Every one joins the fuzz_targets target, which
# builds them without the rest of the tree.
function(zel_add_fuzzer name)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${F_SOURCES})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_compile_options(${name} PRIVATE ${ZEL_FUZZ_COVERAGE})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzz_targets ${name})
endfunction()
