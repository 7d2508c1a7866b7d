# Reads the numbers of the embedded reference tables from src/data/tablenumbers.h, where they are
# defined once, into YANLAN_TABLE_NUMBERS.
file(READ "${CMAKE_SOURCE_DIR}/src/data/tablenumbers.h" _yanlan_numbers_header)
string(REGEX MATCH "all = \\{([0-9, \n]+)\\}" _yanlan_numbers_match "${_yanlan_numbers_header}")
if(NOT CMAKE_MATCH_1)
  message(FATAL_ERROR "src/data/tablenumbers.h: no list of table numbers")
endif()
string(REGEX REPLACE "[ \n]" "" _yanlan_numbers "${CMAKE_MATCH_1}")
string(REPLACE "," ";" YANLAN_TABLE_NUMBERS "${_yanlan_numbers}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             "${CMAKE_SOURCE_DIR}/src/data/tablenumbers.h")
