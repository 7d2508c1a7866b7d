# yanlan_add_test(NAME [BUILTDATA] SOURCES... LIBS...): one QtTest executable registered with CTest.
# Window tests run on the offscreen platform, so no test needs a display.
# BUILTDATA marks a test whose expectations are what the build made from the public sources (data.db
# and the embedded tables): its CTest name ends in _builtdata and it carries the label builtdata,
# so `ctest -LE builtdata` runs what needs no built data.
function(yanlan_add_test name)
  cmake_parse_arguments(T "BUILTDATA" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  set(test_name ${name})
  if(T_BUILTDATA)
    set(test_name ${name}_builtdata)
    add_dependencies(${name} builddata)
  endif()
  add_test(NAME ${test_name} COMMAND ${name})
  set_tests_properties(${test_name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
  if(T_BUILTDATA)
    set_tests_properties(${test_name} PROPERTIES LABELS builtdata)
  endif()
endfunction()
