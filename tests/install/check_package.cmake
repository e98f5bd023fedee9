# Builds the Debian package from the build tree with CPack and compares its
# contents with the expected install list under /usr, plus Debian's changelog.
# Run as
#   cmake -DAZELO_SOURCE_DIR=... -DAZELO_BINARY_DIR=... -DAZELO_BUILD_UI=ON|OFF
#         -DWORK_DIR=... -DCPACK=... -DDPKG_DEB=... -DVERSION=... -P check_package.cmake
include(${CMAKE_CURRENT_LIST_DIR}/expected_files.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${CPACK} -G DEB --config ${AZELO_BINARY_DIR}/CPackConfig.cmake
                        -B ${WORK_DIR}
                WORKING_DIRECTORY ${WORK_DIR}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${out}")
endif()
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch
                OUTPUT_STRIP_TRAILING_WHITESPACE)
set(package ${WORK_DIR}/azelo_${VERSION}-1_${arch}.deb)
if(NOT EXISTS ${package})
  file(GLOB made ${WORK_DIR}/*.deb)
  message(FATAL_ERROR "No ${package}; cpack made: ${made}")
endif()

execute_process(COMMAND ${DPKG_DEB} --fsys-tarfile ${package} COMMAND tar -t
                RESULT_VARIABLE status OUTPUT_VARIABLE listing)
string(REPLACE "\n" ";" entries "${listing}")
set(found)
foreach(entry IN LISTS entries)
  if(entry MATCHES "/$" OR entry STREQUAL "")
    continue()  # folders
  endif()
  string(REGEX REPLACE "^\\./usr/" "" entry "${entry}")
  list(APPEND found ${entry})
endforeach()
list(SORT found)
set(expected ${expected_files} share/doc/azelo/changelog.Debian.gz)
list(SORT expected)
compare_file_lists("The package" "${expected}" "${found}")

foreach(field IN ITEMS Package Version Architecture Depends)
  execute_process(COMMAND ${DPKG_DEB} --field ${package} ${field}
                  OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${field} "${value}")
endforeach()
if(NOT Package STREQUAL "azelo" OR NOT Version STREQUAL "${VERSION}-1"
   OR NOT Architecture STREQUAL "${arch}")
  message(FATAL_ERROR "Control fields: Package '${Package}' Version '${Version}' Architecture '${Architecture}'")
endif()
# The library dependencies come from the program itself.
if(NOT Depends MATCHES "libqt6widgets6" OR NOT Depends MATCHES "libc6")
  message(FATAL_ERROR "Depends lacks the computed libraries: ${Depends}")
endif()
# The city list, named by the package itself.
if(NOT Depends MATCHES "libgeonames0")
  message(FATAL_ERROR "Depends lacks libgeonames0: ${Depends}")
endif()
if(NOT Depends MATCHES "libgeonames-common")
  message(FATAL_ERROR "Depends lacks libgeonames-common (the places' other names): ${Depends}")
endif()
if(NOT Depends MATCHES "tzdata")
  message(FATAL_ERROR "Depends lacks tzdata: ${Depends}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
