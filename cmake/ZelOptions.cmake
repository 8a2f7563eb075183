option(ZEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ZEL_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
option(ZEL_BUILD_GUI "Build the Qt programs and their tests" ON)

if(ZEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(ZEL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "ZEL_FUZZ needs clang (CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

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
  # zel_test_main sets QT_QPA_PLATFORM=offscreen and ZEL_BIN_DIR for the tests.
  target_link_libraries(${name} PRIVATE ${T_LIBS} zel_test_main)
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
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzz_targets ${name})
endfunction()
