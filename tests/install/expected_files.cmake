# The files an install puts under its prefix, relative to it. Included by the
# install and package checks; needs AZELO_SOURCE_DIR, AZELO_LIBDIR and AZELO_BUILD_UI.
set(expected_files
  bin/azelo
  share/azelo/AZELO.DTA
  share/doc/azelo/README.md
  share/doc/azelo/copyright
)
file(GLOB docs RELATIVE ${AZELO_SOURCE_DIR}/docs ${AZELO_SOURCE_DIR}/docs/*.md)
foreach(doc IN LISTS docs)
  list(APPEND expected_files share/doc/azelo/docs/${doc})
endforeach()
if(EXISTS ${AZELO_SOURCE_DIR}/docs/azelo.1)
  list(APPEND expected_files share/man/man1/azelo.1.gz)
endif()
if(AZELO_BUILD_UI)
  list(APPEND expected_files
    ${AZELO_LIBDIR}/azelo/azelo-graphs.so
    ${AZELO_LIBDIR}/azelo/azelo-window.so
    share/applications/azelo.desktop
    share/metainfo/org.azelo.azelo.metainfo.xml
    share/icons/hicolor/scalable/apps/azelo.svg
  )
  foreach(size IN ITEMS 16 32 48 64 128 256)
    list(APPEND expected_files share/icons/hicolor/${size}x${size}/apps/azelo.png)
  endforeach()
endif()
list(SORT expected_files)

# Fails with both lists when `actual` differs from `expected`.
function(compare_file_lists what expected actual)
  if(NOT expected STREQUAL actual)
    list(JOIN expected "\n  " e)
    list(JOIN actual "\n  " a)
    message(FATAL_ERROR "${what} holds other files than expected.\nExpected:\n  ${e}\nFound:\n  ${a}")
  endif()
endfunction()
