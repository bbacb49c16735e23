# Warnings for the project's own targets. ONDRI_WERROR turns them into errors (CI builds so).
option(ONDRI_WERROR "Treat compiler warnings as errors" OFF)
function(ondri_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow
    $<$<COMPILE_LANGUAGE:CXX>:-Wmissing-declarations>)
  if(ONDRI_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
