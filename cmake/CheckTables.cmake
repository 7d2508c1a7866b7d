# cmake -DTABLES_DIR=… -DNUMBERS="101;102;…" -P CheckTables.cmake
# Fails the build when the data builder left a reference table absent or empty: the programs embed
# these files, and an empty one would make every look-up that reads it find nothing.
foreach(n IN LISTS NUMBERS)
  set(file "${TABLES_DIR}/${n}.txt")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "reference table ${n} was not written (${file})")
  endif()
  file(SIZE "${file}" size)
  if(size EQUAL 0)
    message(FATAL_ERROR "reference table ${n} is empty (${file})")
  endif()
endforeach()
