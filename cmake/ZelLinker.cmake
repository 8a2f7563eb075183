# Links with lld where the compiler can use it: the test programs carry Qt
# and debug info, and GNU ld spends seconds on each of them.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld ZEL_HAVE_LLD)
if(ZEL_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()
