# Installs the build into a scratch prefix and checks that the installed programs find their data
# there: cmake -DBUILD_DIR=... -DPREFIX=... -P checkinstall.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
foreach(f bin/yanlan bin/yanlan-cli share/yanlan/data.db share/applications/yanlan.desktop
          share/icons/hicolor/scalable/apps/yanlan.svg share/yanlan/fulu/yl.htm
          share/yanlan/fulu/style.css share/yanlan/fulu/wnl.htm share/yanlan/fulu/wnl/2100.htm)
  if(NOT EXISTS "${PREFIX}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
# Run from elsewhere, so that nothing beside the build's programs can be found by accident.
execute_process(COMMAND "${PREFIX}/bin/yanlan-cli" --json zi 好 WORKING_DIRECTORY "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "\"inputCode\":\"vbg\"")
  message(FATAL_ERROR "the installed yanlan-cli did not find 好: ${rc} ${out}")
endif()
# Every installed page is well-formed and every local link in it reaches an installed file.
if(PAGES_TEST)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "YANLAN_PAGES_DIR=${PREFIX}/share/yanlan/fulu"
                          "${PAGES_TEST}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the installed pages fail their checks:\n${out}")
  endif()
endif()
file(REMOVE_RECURSE "${PREFIX}")
