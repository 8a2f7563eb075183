add_library(zel_link STATIC
  src/com_port.cpp
  src/stb_packet.cpp)
target_include_directories(zel_link PUBLIC include)
target_link_libraries(zel_link PUBLIC platform)
