# Public headers and package files of the installed tree.
install(DIRECTORY include/visa DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

# The CMake package: the exported targets of every folder, with a version file.
include(CMakePackageConfigHelpers)
install(TARGETS ondri_visa_headers EXPORT ondriTargets)
install(EXPORT ondriTargets NAMESPACE ondri:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ondri)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/ondriConfig.cmake.in
  ${CMAKE_BINARY_DIR}/ondriConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ondri)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/ondriConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/ondriConfig.cmake ${CMAKE_BINARY_DIR}/ondriConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ondri)
