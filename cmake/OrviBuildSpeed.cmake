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
    # a fixture of an unnamed namespace would warn.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# A static library no longer waits for the libraries it uses to be archived.
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
