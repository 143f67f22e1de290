# What keeps a clean build short on a two-core machine (measured figures in
# docs/architecture.md, "Build time").

# Line tables only: backtraces keep their files and lines. The compiler
# module appends "-g" to the _INIT flags, so the flags are set after project().
if(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG")
endif()

# A faster linker when the machine has one (scripts/setup.sh installs lld).
find_program(ORVI_LLD ld.lld)
if(ORVI_LLD AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_link_options(-fuse-ld=lld)
endif()

# Each folder's sources compile in a few large batches: the Qt and GoogleTest
# headers and their template instances are then parsed and emitted once per
# batch instead of once per file. ORVI_UNITY=OFF compiles file by file.
option(ORVI_UNITY "Compile each folder in batches (unity build)" ON)
set(ORVI_UNITY_BATCH 16 CACHE STRING "Sources per unity batch")

function(orvi_batched target)
  if(ORVI_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ORVI_UNITY_BATCH})
    # In a batch the included sources count as headers, so a test class on
    # a fixture of an unnamed namespace would warn (GCC).
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()

# A static library no longer waits for the libraries it uses to be archived.
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

# The test programs' own sources (GoogleTest's macros and templates, most of
# their cost) compile at -O0: about half the cost of -O2, and the code under
# test is still the optimised libraries the programs link. The precompiled
# header they share takes the same level.
function(orvi_test_optimisation target)
  target_compile_options(${target} PRIVATE -O0)
endfunction()

# ctest runs each test program as a few GoogleTest shards rather than one
# process per case: starting a program with its QApplication cost more than
# most cases do. A failure still names its case in the shard's output
# (--output-on-failure); run one case with the program's --gtest_filter.
# ORVI_TEST_PER_CASE=ON registers every case with ctest instead.
set(ORVI_TEST_SHARDS 4 CACHE STRING "ctest entries (GoogleTest shards) per test program")
option(ORVI_TEST_PER_CASE "Register every test case with ctest" OFF)
# orvi_register_tests(target [PREFIX name] [PLATFORM qpa]): the ctest
# entries of one test program, named PREFIX/shard (default: the target).
function(orvi_register_tests target)
  cmake_parse_arguments(ARG "" "PREFIX;PLATFORM" "" ${ARGN})
  if(NOT ARG_PREFIX)
    set(ARG_PREFIX ${target})
  endif()
  if(NOT ARG_PLATFORM)
    set(ARG_PLATFORM offscreen)
  endif()
  if(ORVI_TEST_PER_CASE)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES TEST_PREFIX "${ARG_PREFIX}."
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=${ARG_PLATFORM}")
    return()
  endif()
  math(EXPR last "${ORVI_TEST_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${ARG_PREFIX}/${shard} COMMAND ${target} --gtest_brief=1
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${ARG_PREFIX}/${shard} PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=${ARG_PLATFORM};GTEST_TOTAL_SHARDS=${ORVI_TEST_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()

# orvi_heard_output_tests(target): the cases of suite HeardOutput listen to
# a private sound server and measure when a sound is heard. They leave the
# shards and run as one entry alone (RUN_SERIAL), not beside other test
# programs that load the CPU.
function(orvi_heard_output_tests target)
  if(NOT TARGET ${target} OR ORVI_TEST_PER_CASE)
    return()
  endif()
  math(EXPR last "${ORVI_TEST_SHARDS} - 1")
  foreach(shard RANGE ${last})
    set_property(TEST ${target}/${shard} APPEND PROPERTY ENVIRONMENT "GTEST_FILTER=-HeardOutput.*")
  endforeach()
  add_test(NAME ${target}.heard_output COMMAND ${target} --gtest_brief=1 --gtest_filter=HeardOutput.*
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(${target}.heard_output PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" RUN_SERIAL TRUE)
endfunction()
