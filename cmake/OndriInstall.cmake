# Public headers and package files of the installed tree.
install(DIRECTORY include/visa DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
