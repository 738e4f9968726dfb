include(GoogleTest)

# Sanitizer defaults (segfault handlers allowed, known foreign leaks suppressed) for every test program.
add_library(dravlen_sanitizer_defaults OBJECT ${PROJECT_SOURCE_DIR}/tests/sanitizer/SanitizerDefaults.cpp)

# dravlen_add_test(<name> SOURCES ... [LIBS ...] [TEST_PREFIX <prefix>]): one GoogleTest binary, each test
# run by CTest on its own; TEST_PREFIX keeps apart the tests of binaries built from the same sources.
function(dravlen_add_test name)
  cmake_parse_arguments(ARG "" "TEST_PREFIX" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads
    dravlen_sanitizer_defaults)
  gtest_discover_tests(${name}
    TEST_PREFIX "${ARG_TEST_PREFIX}"
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "DRAVLEN_MODULE_PATH=${DRAVLEN_MODULE_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()

# dravlen_add_benchmark(<name> SOURCES ... [LIBS ...]): a Google Benchmark program; CTest runs it for one
# short pass so that it keeps building and running; `make bench` runs it in full.
function(dravlen_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main Threads::Threads
    dravlen_sanitizer_defaults)
  add_test(NAME bench.${name} COMMAND ${name} --benchmark_min_time=0.001)
  set_tests_properties(bench.${name} PROPERTIES LABELS bench
    ENVIRONMENT "DRAVLEN_MODULE_PATH=${DRAVLEN_MODULE_DIR}")
  set_property(GLOBAL APPEND PROPERTY DRAVLEN_BENCHMARKS ${name})
endfunction()
