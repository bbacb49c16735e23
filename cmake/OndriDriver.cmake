# One driver library: its sources (src/*.cpp of the calling folder) as an object library
# `<prefix>_objects` that tests link with the scripted instrument, an interface target
# `<prefix>_internal` with the private headers for tests, and the shared library
# lib<prefix>_64.so (version script <prefix>_64.map, only <prefix>_ functions exported)
# linked with the built-in VISA library or ONDRI_VENDOR_VISA. Installs the library, its
# public header include/<prefix>.h and a relocatable pkg-config file <prefix>.pc.
function(ondri_driver_library prefix description)
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/src/*.cpp)
  add_library(${prefix}_objects OBJECT ${sources})
  target_include_directories(${prefix}_objects
    PUBLIC $<BUILD_INTERFACE:${dir}/include>
    PRIVATE ${dir}/src)
  target_link_libraries(${prefix}_objects PUBLIC ondri_driver_common kvcore ondri_visa_headers)
  set_target_properties(${prefix}_objects PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  ondri_warnings(${prefix}_objects)

  add_library(${prefix}_internal INTERFACE)
  target_include_directories(${prefix}_internal INTERFACE ${dir}/src)

  set(library ${prefix}_64)
  add_library(${library} SHARED $<TARGET_OBJECTS:${prefix}_objects>)
  target_include_directories(${library} PUBLIC
    $<BUILD_INTERFACE:${dir}/include>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_link_libraries(${library} PUBLIC ondri_visa_headers PRIVATE ondri_driver_common kvcore)
  if(ONDRI_VENDOR_VISA)
    target_link_libraries(${library} PRIVATE ${ONDRI_VENDOR_VISA})
    set(ONDRI_PC_VISA_LIBS "${ONDRI_VENDOR_VISA}")
  else()
    target_link_libraries(${library} PRIVATE ondri_visa)
    set(ONDRI_PC_VISA_LIBS "-londri_visa")
  endif()
  set_target_properties(${library} PROPERTIES
    OUTPUT_NAME ${library}
    VERSION 4.0.200
    SOVERSION 4
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    INSTALL_RPATH "$ORIGIN"
    LINK_DEPENDS ${dir}/${library}.map)
  # Only the driver's own functions leave the library; the core inside it stays private.
  target_link_options(${library} PRIVATE -Wl,--no-undefined -Wl,--exclude-libs,ALL
    -Wl,--version-script=${dir}/${library}.map)

  install(TARGETS ${library} EXPORT ondriTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT dev
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
  install(FILES ${dir}/include/${prefix}.h ${dir}/include/${prefix}_values.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
          COMPONENT dev)

  # Relocatable pkg-config file: its prefix is found from where it is installed.
  file(RELATIVE_PATH ONDRI_PC_PREFIX_FROM_PCDIR "/prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/prefix")
  string(REGEX REPLACE "/$" "" ONDRI_PC_PREFIX_FROM_PCDIR "${ONDRI_PC_PREFIX_FROM_PCDIR}")
  set(ONDRI_PC_NAME ${prefix})
  set(ONDRI_PC_DESCRIPTION "${description}")
  set(ONDRI_PC_LIBRARY ${library})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/driver.pc.in ${CMAKE_CURRENT_BINARY_DIR}/${prefix}.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${prefix}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
          COMPONENT dev)
endfunction()
