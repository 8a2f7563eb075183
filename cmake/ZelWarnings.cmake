# zel_warnings: the warnings our own targets are built with, the list that
# cmake_template keeps for GCC and Clang. CI builds with ZEL_WERROR=ON, so a
# new warning fails the run instead of scrolling by.
option(ZEL_WERROR "Treat warnings as errors" OFF)

add_library(zel_warnings INTERFACE)
target_compile_options(zel_warnings INTERFACE
  -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Wunused -Woverloaded-virtual -Wpedantic -Wconversion -Wsign-conversion
  -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough
  # GCC 12 reports null dereferences inside libstdc++, CLI11 and Qt code that
  # it inlined into ours, where nothing is at fault; Clang's check is sound.
  $<$<CXX_COMPILER_ID:Clang>:-Wnull-dereference>
  $<$<CXX_COMPILER_ID:GNU>:-Wmisleading-indentation -Wduplicated-cond
    -Wduplicated-branches -Wlogical-op -Wuseless-cast -Wsuggest-override>
  $<$<BOOL:${ZEL_WERROR}>:-Werror>)

# Links zel_warnings into every target that compiles code in `dir` and the
# folders below it, so a new module or test cannot be left out by accident.
function(zel_apply_warnings dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      target_link_libraries(${target} PRIVATE zel_warnings)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    zel_apply_warnings(${subdir})
  endforeach()
endfunction()
