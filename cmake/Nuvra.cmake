# Project-wide helpers: one library per folder, its tests beside it.

function(nuvra_add_folders)
  set(found)
  foreach(root IN LISTS ARGN)
    if(EXISTS ${PROJECT_SOURCE_DIR}/${root})
      file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${root}/CMakeLists.txt)
      list(APPEND found ${lists})
    endif()
  endforeach()
  list(SORT found)
  foreach(file IN LISTS found)
    get_filename_component(dir ${file} DIRECTORY)
    add_subdirectory(${dir})
  endforeach()
endfunction()

# The targets whose precompiled headers every library, test program and bench
# reuses (see cmake/precompiled/). They take the definitions every consumer
# has: Qt Core's for the common set, the test support library's for the tests.
# The other headers' folders come without their modules' *_LIB definitions,
# which GCC would otherwise demand of every consumer.
function(nuvra_add_precompiled_headers)
  set(dir ${PROJECT_SOURCE_DIR}/cmake/precompiled)
  add_library(nuvra_precompiled_common OBJECT ${dir}/empty.cpp)
  target_link_libraries(nuvra_precompiled_common PRIVATE Qt6::Core)
  foreach(dep Qt6::Gui Qt6::Widgets QCoro6::Core nlohmann_json::nlohmann_json)
    target_include_directories(nuvra_precompiled_common SYSTEM PRIVATE
      $<TARGET_PROPERTY:${dep},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  target_include_directories(nuvra_precompiled_common PRIVATE ${PROJECT_SOURCE_DIR})
  target_precompile_headers(nuvra_precompiled_common PRIVATE ${dir}/common.h)

  add_library(nuvra_precompiled_tests OBJECT ${dir}/empty.cpp)
  target_link_libraries(nuvra_precompiled_tests PRIVATE nuvra_testing)
  target_include_directories(nuvra_precompiled_tests PRIVATE ${PROJECT_SOURCE_DIR})
  target_precompile_headers(nuvra_precompiled_tests PRIVATE ${dir}/tests.h)
endfunction()

# nuvra_library(<target> [SHARED] [MOC] DEPS <libs...> TEST_DEPS <libs...>
#               [TEST_LABELS <labels...>] [NO_TESTS])
# Sources are the folder's *.cpp and *.h. Files ending in _test.cpp join the
# test executable of the folder's area (see nuvra_test_group_for), made by
# nuvra_finish_test_groups once every folder is known.
function(nuvra_library target)
  cmake_parse_arguments(A "SHARED;MOC;NO_TESTS" "" "DEPS;TEST_DEPS;TEST_LABELS;EXCLUDE" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  list(FILTER srcs EXCLUDE REGEX "_test\\.cpp$")
  foreach(ex IN LISTS A_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "/${ex}$")
  endforeach()
  if(A_SHARED)
    add_library(${target} SHARED ${srcs})
  else()
    add_library(${target} STATIC ${srcs})
  endif()
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${A_DEPS})
  target_precompile_headers(${target} REUSE_FROM nuvra_precompiled_common)
  if(A_MOC)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
  endif()
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY NUVRA_LIBRARY_DIRS "${target}=${rel}")
  if(tests AND NOT A_NO_TESTS)
    nuvra_test_group_for(${rel} group)
    set_property(GLOBAL APPEND PROPERTY NUVRA_TEST_GROUPS ${group})
    set_property(GLOBAL APPEND PROPERTY ${group}_SOURCES ${tests})
    set_property(GLOBAL APPEND PROPERTY ${group}_DEPS ${target} ${A_TEST_DEPS})
    set_property(GLOBAL APPEND PROPERTY ${group}_LABELS ${A_TEST_LABELS})
    if(A_MOC)
      set_property(GLOBAL PROPERTY ${group}_MOC ON)
    endif()
  endif()
endfunction()

# The test executable of a folder: one per area (platform/<area>,
# core/<area>, modules/<module>, apps/<app>), one for the stand-in and one for
# the test support, so the count stays in the tens as folders arrive.
# Areas whose tests still rely on a process of their own per folder (process-wide
# fonts, translators and the running engine) keep one executable per folder.
set(NUVRA_TESTS_PER_FOLDER platform/theme apps/common)
function(nuvra_test_group_for rel out)
  string(REPLACE "/" ";" parts "${rel}")
  list(LENGTH parts count)
  list(GET parts 0 root)
  set(per_folder FALSE)
  foreach(area IN LISTS NUVRA_TESTS_PER_FOLDER)
    if(rel STREQUAL area OR rel MATCHES "^${area}/")
      set(per_folder TRUE)
    endif()
  endforeach()
  if(per_folder)
    string(REPLACE "/" "_" key "${rel}")
  elseif(root STREQUAL "sandbox" OR root STREQUAL "testing" OR count LESS 2)
    set(key ${root})
  else()
    list(GET parts 1 area)
    set(key ${root}_${area})
  endif()
  set(${out} nuvra_${key}_tests PARENT_SCOPE)
endfunction()

# nuvra_folder_tests([DEFINITIONS <defs...>] [DEPENDS <targets...>]
#                    [BUILT_FILES <MACRO>=<target>...]): compile definitions,
# build-order dependencies and built files (see nuvra_test_built_files) the
# current folder's tests need, given to the test executable of its area.
function(nuvra_folder_tests)
  cmake_parse_arguments(A "" "" "DEFINITIONS;DEPENDS;BUILT_FILES" ${ARGN})
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  nuvra_test_group_for(${rel} group)
  set_property(GLOBAL APPEND PROPERTY ${group}_DEFINITIONS ${A_DEFINITIONS})
  set_property(GLOBAL APPEND PROPERTY ${group}_DEPENDS ${A_DEPENDS})
  set_property(GLOBAL APPEND PROPERTY ${group}_BUILT_FILES ${A_BUILT_FILES})
endfunction()

# nuvra_test_built_files(<test> <MACRO>=<target>...): defines each MACRO as the
# path of the target's file from the test programs' folder, which the test
# resolves with nuvra::testing::buildFile(), and builds the target first. The
# path is relative so that test objects are the same in every clone and the
# compiler cache serves them at any path.
function(nuvra_test_built_files test)
  foreach(pair IN LISTS ARGN)
    string(REPLACE "=" ";" parts "${pair}")
    list(GET parts 0 macro)
    list(GET parts 1 built)
    target_compile_definitions(${test} PRIVATE
      ${macro}="$<PATH:RELATIVE_PATH,$<TARGET_FILE:${built}>,${PROJECT_BINARY_DIR}/tests>")
    add_dependencies(${test} ${built})
  endforeach()
endfunction()

# Makes the grouped test executables and writes the folder of every library
# (read by the layering check).
function(nuvra_finish_test_groups)
  get_property(groups GLOBAL PROPERTY NUVRA_TEST_GROUPS)
  list(REMOVE_DUPLICATES groups)
  foreach(group IN LISTS groups)
    get_property(sources GLOBAL PROPERTY ${group}_SOURCES)
    get_property(deps GLOBAL PROPERTY ${group}_DEPS)
    get_property(labels GLOBAL PROPERTY ${group}_LABELS)
    get_property(definitions GLOBAL PROPERTY ${group}_DEFINITIONS)
    get_property(moc GLOBAL PROPERTY ${group}_MOC)
    get_property(depends GLOBAL PROPERTY ${group}_DEPENDS)
    get_property(built_files GLOBAL PROPERTY ${group}_BUILT_FILES)
    list(REMOVE_DUPLICATES deps)
    if(labels)
      list(REMOVE_DUPLICATES labels)
    endif()
    nuvra_test(${group} SOURCES ${sources} DEPS ${deps} LABELS ${labels})
    if(definitions)
      target_compile_definitions(${group} PRIVATE ${definitions})
    endif()
    if(moc)
      set_target_properties(${group} PROPERTIES AUTOMOC ON)
    endif()
    if(depends)
      add_dependencies(${group} ${depends})
    endif()
    if(built_files)
      list(REMOVE_DUPLICATES built_files)
      nuvra_test_built_files(${group} ${built_files})
    endif()
  endforeach()
  get_property(dirs GLOBAL PROPERTY NUVRA_LIBRARY_DIRS)
  list(JOIN dirs "\n" text)
  file(WRITE ${PROJECT_BINARY_DIR}/library_dirs.txt "${text}\n")
endfunction()

# nuvra_test(<target> SOURCES <files...> DEPS <libs...> [LABELS <labels...>])
function(nuvra_test target)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${target} ${A_SOURCES})
  target_link_libraries(${target} PRIVATE ${A_DEPS} nuvra_testing GTest::gtest GTest::gmock)
  target_precompile_headers(${target} REUSE_FROM nuvra_precompiled_tests)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  add_test(NAME ${target} COMMAND ${target} --gtest_color=no)
  set(env "QT_QPA_PLATFORM=offscreen;NUVRA_ARTIFACTS_DIR=${PROJECT_BINARY_DIR}/artifacts;NUVRA_SOURCE_DIR=${PROJECT_SOURCE_DIR};NUVRA_RUNTIME_DIR=${NUVRA_RUNTIME_DIR}")
  set_tests_properties(${target} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 600)
  if(A_LABELS)
    set_tests_properties(${target} PROPERTIES LABELS "${A_LABELS}")
  endif()
endfunction()

# nuvra_benchmark(<area> SOURCES <files...> DEPS <libs...>): bench/bench_<area>,
# built with everything else but not run by ctest.
function(nuvra_benchmark area)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(bench_${area} ${A_SOURCES})
  target_link_libraries(bench_${area} PRIVATE ${A_DEPS} benchmark::benchmark)
  target_precompile_headers(bench_${area} REUSE_FROM nuvra_precompiled_common)
  target_include_directories(bench_${area} PRIVATE ${PROJECT_SOURCE_DIR})
  set_target_properties(bench_${area} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
endfunction()
