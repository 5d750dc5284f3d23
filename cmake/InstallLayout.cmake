# Where the program and its resource folder are installed, from GNUInstallDirs, so that a
# packager's CMAKE_INSTALL_BINDIR and CMAKE_INSTALL_DATADIR hold (e.g. games and share/games).
# The program finds its resource folder by the relative path between the two; the build tree is
# laid out the same way, so the program and the tests find the built resources as well.

file(RELATIVE_PATH ZORVO_RESOURCE_FROM_PROGRAM
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/zorvo)

file(RELATIVE_PATH zorvo_bin_in_prefix ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_BINDIR})
file(RELATIVE_PATH zorvo_data_in_prefix ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_DATADIR})
if(zorvo_bin_in_prefix MATCHES "^\\.\\." OR zorvo_data_in_prefix MATCHES "^\\.\\.")
  # A folder outside the prefix: the build tree takes the full paths below root/.
  set(zorvo_bin_in_prefix root${CMAKE_INSTALL_FULL_BINDIR})
  set(zorvo_data_in_prefix root${CMAKE_INSTALL_FULL_DATADIR})
endif()
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${zorvo_bin_in_prefix})
set(ZORVO_RESOURCE_DIR ${CMAKE_BINARY_DIR}/${zorvo_data_in_prefix}/zorvo)
