# Configures the tree once more in WORK_DIR only to read its target graph,
# then checks the layering on it.
cmake_minimum_required(VERSION 3.25)
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR} -G Ninja --graphviz=${WORK_DIR}/targets.dot
  RESULT_VARIABLE configured OUTPUT_QUIET)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "Could not configure ${SOURCE_DIR} for the target graph")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -DGRAPH=${WORK_DIR}/targets.dot -DDIRS=${WORK_DIR}/library_dirs.txt
          -DALLOWED=${SOURCE_DIR}/cmake/module_dependencies.txt -P ${SOURCE_DIR}/cmake/check_layering.cmake
  RESULT_VARIABLE checked)
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "The layering check failed")
endif()
