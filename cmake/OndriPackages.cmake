# Debian packages of the installed tree, one per install component, built by the target
# `ondri_packages` (cpack -G DEB) into <build>/packages:
#   libondri4      runtime: libondri_visa, libondrim_64, libondris_64, the manifests, LICENSE
#   libondri-dev   headers, pkg-config files, the CMake package, reference pages
#   ondri-tools    zarnemu, the ondri tool and the example programs, with their man pages
#   python3-ondri  the Python package (when it is built)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ondri)
set(CPACK_PACKAGE_VENDOR "The ondri developers")
set(CPACK_PACKAGE_CONTACT "The ondri developers <ondri@localhost>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Drivers and VISA library for Bluetooth radio-communication testers")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Our own libraries are found where CPack stages the run-time package; the dependency on it
# comes from the component dependencies below.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS
    ${CMAKE_BINARY_DIR}/packages/_CPack_Packages/Linux/DEB/ondri-${PROJECT_VERSION}-Linux/runtime/usr/${CMAKE_INSTALL_LIBDIR})
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

set(CPACK_COMPONENTS_ALL runtime dev tools)
if(TARGET ondri_manifest AND EXISTS ${PROJECT_SOURCE_DIR}/python/CMakeLists.txt)
  list(APPEND CPACK_COMPONENTS_ALL python)
endif()
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libondri4)
set(CPACK_DEBIAN_DEV_PACKAGE_NAME libondri-dev)
set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME ondri-tools)
set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-ondri)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
set(CPACK_DEBIAN_PYTHON_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS "python3")

include(CPack)
cpack_add_component(runtime DISPLAY_NAME "ondri run-time libraries")
cpack_add_component(dev DISPLAY_NAME "ondri development files" DEPENDS runtime)
cpack_add_component(tools DISPLAY_NAME "ondri tools, emulator and examples" DEPENDS runtime)
cpack_add_component(python DISPLAY_NAME "ondri Python package" DEPENDS runtime)

add_custom_target(ondri_packages
  COMMAND ${CMAKE_CPACK_COMMAND} -G DEB --config ${CMAKE_BINARY_DIR}/CPackConfig.cmake
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Building the Debian packages in ${CMAKE_BINARY_DIR}/packages"
  VERBATIM)
