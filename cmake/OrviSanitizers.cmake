# The second, small build that CI makes beside the main one: clang with
# AddressSanitizer and UndefinedBehaviorSanitizer, and libFuzzer's coverage
# in every library, so one build directory serves both the sanitizer test
# run and the fuzz targets in fuzz/ (scripts/fuzz.sh, scripts/test.sh).
# Configure it with -DORVI_SANITIZE=ON -DCMAKE_CXX_COMPILER=clang++ and build
# only the targets it needs (ORVI_SANITIZER_TESTS and the fuzz targets).
option(ORVI_SANITIZE "Build with AddressSanitizer, UndefinedBehaviorSanitizer and fuzzing coverage" OFF)

# The test programs that run under the sanitizers: the platform layer (its
# pixel copies too) and the readers of outside data, those that need no
# window. The login folder's
# readers are left to their fuzz targets (pupil, results, look): its tests
# need the content tool's formats, a tenth of this build's time.
set(ORVI_SANITIZER_TESTS
  platform_text_tests platform_files_tests platform_cipher_tests platform_sound_tests platform_ipc_tests
  platform_drawing_tests
  engine_gapfill_tests engine_scoring_tests engine_dictionary_tests engine_shell_tests)

# The four programs and their demo trees in the same build, for a random-input
# run under the sanitizers (scripts/monkey.sh --san): the target
# orvi_sanitizer_programs. Off by default, so CI's sanitizer build makes only
# what its tests need.
option(ORVI_SANITIZE_PROGRAMS "Also build the programs and their demo trees in the sanitizer build" OFF)

if(ORVI_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ORVI_SANITIZE needs clang (-DCMAKE_CXX_COMPILER=clang++)")
  endif()
  set(ORVI_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # Libraries carry the fuzzer's coverage without its main; the fuzz targets
  # link libFuzzer itself (fuzz/CMakeLists.txt), the tests GoogleTest's main.
  add_compile_options(${ORVI_SANITIZER_FLAGS} -fsanitize=fuzzer-no-link -Wno-unknown-warning-option)
  add_link_options(${ORVI_SANITIZER_FLAGS})
  # -O1 compiles faster than -O2 and still finds what the sanitizers find.
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG")
  if(ORVI_SANITIZE_PROGRAMS)
    # Made once every folder has defined its targets (the X helper may be
    # left out).
    function(orvi_sanitizer_programs_target)
      add_custom_target(orvi_sanitizer_programs)
      add_dependencies(orvi_sanitizer_programs pelvio3 lindro tarmelo4 sorvanta3 contenttool demo_content
        lindro_demo_content tarmelo4_demo_content sorvanta3_demo_content)
      if(TARGET orvimonkey)
        add_dependencies(orvi_sanitizer_programs orvimonkey)
      endif()
    endfunction()
    cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL orvi_sanitizer_programs_target)
  endif()
endif()
