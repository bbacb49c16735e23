# Public headers and package files of the installed tree.
install(DIRECTORY include/visa DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT dev)

# The CMake package: the exported targets of every folder, with a version file.
include(CMakePackageConfigHelpers)
install(TARGETS ondri_visa_headers EXPORT ondriTargets COMPONENT dev)
install(EXPORT ondriTargets NAMESPACE ondri:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ondri
        COMPONENT dev)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/ondriConfig.cmake.in
  ${CMAKE_BINARY_DIR}/ondriConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ondri)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/ondriConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/ondriConfig.cmake ${CMAKE_BINARY_DIR}/ondriConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ondri COMPONENT dev)

# pkg-config file for programs that use only the VISA library (relocatable, as the drivers').
file(RELATIVE_PATH ONDRI_PC_PREFIX_FROM_PCDIR "/prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/prefix")
string(REGEX REPLACE "/$" "" ONDRI_PC_PREFIX_FROM_PCDIR "${ONDRI_PC_PREFIX_FROM_PCDIR}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/ondri_visa.pc.in ${CMAKE_BINARY_DIR}/ondri_visa.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/ondri_visa.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
        COMPONENT dev)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT runtime)
