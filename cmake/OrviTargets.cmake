# One static library per subsystem or platform area; programs and tests link
# the same library, so the tests exercise the code the programs run.

# Qt headers are the bulk of every translation unit; one shared precompiled
# header keeps clean builds short on small machines. The tests' own adds
# GoogleTest and GoogleMock, whose templates are most of a test file's cost.
set(ORVI_PCH_HEADERS <QtCore/QString> <QtCore/QByteArray> <QtCore/QList> <QtCore/QStringList>
  <QtCore/QFile> <QtCore/QDir> <QtCore/QHash> <QtCore/QTimer> <vector> <string> <cstdint>
  <functional> <map> <memory> <optional>)
add_library(orvi_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/pch_anchor.cpp)
target_link_libraries(orvi_pch PUBLIC Qt6::Core)
target_precompile_headers(orvi_pch PUBLIC ${ORVI_PCH_HEADERS})

add_library(orvi_test_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/pch_anchor.cpp)
target_link_libraries(orvi_test_pch PUBLIC Qt6::Core GTest::gtest GTest::gmock)
orvi_test_optimisation(orvi_test_pch)
target_precompile_headers(orvi_test_pch PUBLIC ${ORVI_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)

# orvi_library(name SOURCES ... [DEPS ...] [MOC])
function(orvi_library name)
  cmake_parse_arguments(ARG "MOC" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_DEPS})
  target_precompile_headers(${name} REUSE_FROM orvi_pch)
  if(ARG_MOC)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  orvi_batched(${name})
endfunction()

# orvi_test(name [GUI] [MOC] SOURCES ... [DEPS ...]): a GoogleTest executable
# run by ctest; GUI tests get a QApplication (offscreen) instead of a
# QCoreApplication.
function(orvi_test name)
  cmake_parse_arguments(ARG "GUI;MOC" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_GUI)
    set(test_main orvi_guitestmain)
  else()
    set(test_main orvi_testmain)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} ${test_main} orvi_testsupport GTest::gtest GTest::gmock)
  target_precompile_headers(${name} REUSE_FROM orvi_test_pch)
  orvi_test_optimisation(${name})
  if(ARG_MOC)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  orvi_batched(${name})
  orvi_register_tests(${name})
endfunction()

# orvi_folder(name [GUI_TESTS] [MOC] [DEPS ...] [TEST_DEPS ...]): the folder's
# *.cpp files make the library `name`, its *_test.cpp files the test
# executable `name_tests` (with a QApplication when GUI_TESTS is given). MOC
# runs Qt's moc, for folders that declare Qt objects.
function(orvi_folder name)
  cmake_parse_arguments(ARG "GUI_TESTS;MOC" "" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(tests)
    list(REMOVE_ITEM sources ${tests})
  endif()
  set(moc)
  if(ARG_MOC)
    set(moc MOC)
  endif()
  orvi_library(${name} SOURCES ${sources} DEPS ${ARG_DEPS} ${moc})
  if(tests)
    set(gui)
    if(ARG_GUI_TESTS)
      set(gui GUI)
    endif()
    orvi_test(${name}_tests ${gui} ${moc} SOURCES ${tests} DEPS ${name} ${ARG_TEST_DEPS})
  endif()
endfunction()
