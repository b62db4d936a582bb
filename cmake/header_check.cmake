# quorvia_header_check: every header under app/ and tests/ compiles on its own.
# One generated source per header includes just that header. A small
# precompiled header of its own (the app's: the most used Qt and standard
# headers) without debug information keeps a check near half a second per
# header; a Qt include a header lacks but that set holds is caught by
# scripts/lint, which compiles every app source without it, own header first.
# No moc: nothing here is linked.
file(GLOB_RECURSE QUORVIA_CHECKED_HEADERS CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}"
  "${PROJECT_SOURCE_DIR}/app/*.h" "${PROJECT_SOURCE_DIR}/tests/*.h")
list(SORT QUORVIA_CHECKED_HEADERS)

set(QUORVIA_HEADER_CHECK_SOURCES "")
foreach(header IN LISTS QUORVIA_CHECKED_HEADERS)
  set(source "${CMAKE_BINARY_DIR}/header_check/${header}.cpp")
  # Written only when it changes, so a new configure rebuilds nothing.
  file(CONFIGURE OUTPUT "${source}" CONTENT "#include \"${PROJECT_SOURCE_DIR}/${header}\"\n")
  list(APPEND QUORVIA_HEADER_CHECK_SOURCES "${source}")
endforeach()

add_library(quorvia_header_check OBJECT ${QUORVIA_HEADER_CHECK_SOURCES})
target_link_libraries(quorvia_header_check PRIVATE quorvia_test_support)
target_precompile_headers(quorvia_header_check PRIVATE "${PROJECT_SOURCE_DIR}/cmake/pch.h")
target_compile_options(quorvia_header_check PRIVATE -g0)
set_target_properties(quorvia_header_check PROPERTIES AUTOMOC OFF)
