# Installs the build into an empty temporary prefix and compares the files found
# there with the expected list. Run as
#   cmake -DAZELO_SOURCE_DIR=... -DAZELO_BINARY_DIR=... -DAZELO_BUILD_UI=ON|OFF
#         -DWORK_DIR=... -P check_install.cmake
include(${CMAKE_CURRENT_LIST_DIR}/expected_files.cmake)
set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${AZELO_BINARY_DIR} --prefix ${prefix}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()
file(GLOB_RECURSE found RELATIVE ${prefix} LIST_DIRECTORIES false ${prefix}/*)
list(SORT found)
compare_file_lists("The installed prefix" "${expected_files}" "${found}")

# The menu entry names the icon the theme holds.
if(AZELO_BUILD_UI)
  file(STRINGS ${prefix}/share/applications/azelo.desktop icon REGEX "^Icon=")
  if(NOT icon STREQUAL "Icon=azelo")
    message(FATAL_ERROR "The menu entry names the icon as '${icon}', not Icon=azelo")
  endif()
endif()

# The installed program finds its radiance table under its own prefix, which is
# not the one the build was configured for: run from an empty folder (no
# AZELO.DTA there, no settings), it names the installed table and warns of nothing.
# A sanitizer build's leak report at exit is not the program's output.
set(folder ${WORK_DIR}/empty-folder)
file(REMOVE_RECURSE ${folder})
file(MAKE_DIRECTORY ${folder})
execute_process(COMMAND ${CMAKE_COMMAND} -E env HOME=${folder} XDG_CONFIG_HOME=${folder}
                        ASAN_OPTIONS=detect_leaks=0
                        ${prefix}/bin/azelo table --lat 1 --lon 1 --zone 0 --date 2026-03-20
                        --start 12 --stop 12 --format json
                WORKING_DIRECTORY ${folder}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
# The program knows its folder with links resolved.
file(REAL_PATH ${prefix} real_prefix)
string(FIND "${out}" "\"data_file\":\"${real_prefix}/share/azelo/AZELO.DTA\"" at)
if(NOT status EQUAL 0 OR NOT err STREQUAL "" OR at EQUAL -1)
  message(FATAL_ERROR "The installed program does not use its installed table "
                      "(exit ${status}):\n${err}\n${out}")
endif()
file(REMOVE_RECURSE ${folder})
file(REMOVE_RECURSE ${prefix})
