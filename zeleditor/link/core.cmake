add_library(zel_link STATIC
  src/com_port.cpp
  src/stb_packet.cpp
  src/wire_records.cpp
  src/transfer_start.cpp
  src/received_database.cpp
  src/stb_upload.cpp
  src/stb_download.cpp)
target_include_directories(zel_link PUBLIC include PRIVATE src)
target_link_libraries(zel_link PUBLIC platform zel_db)
