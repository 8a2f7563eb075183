#pragma once
// Conversion between the in-memory database and the database files inside
// the flash image the flash data manager works on.
#include <array>
#include <cstddef>
#include <cstdint>

struct FS_DESC;

constexpr size_t kFormatTemplateSize = 248;

// The control block of a freshly formatted image: two control records that
// describe one empty file, "OrgFavList.txt", then two 0xFF bytes.
const std::array<uint8_t, kFormatTemplateSize>& DB_FormatTemplate();

// Mounts, decodes the database files into the lists, unmounts. 0, or
// DB_ERR_IMAGE / DB_ERR_FILE. A present but empty satlist.txt loads as an
// empty database.
int DB_LoadImage();
// Rebuilds the image from the lists. 0, or DB_ERR_IMAGE / DB_ERR_FILE /
// DB_ERR_SHORT. On failure the lists are unchanged and the image holds only
// the format template, which does not load.
int DB_BuildImage();
// Links what the pools hold after an upload (services by tp_id alone). 0.
int DB_RelinkStbData();

// Steps of the load, on a mounted file system.
// The int32 at the start of an open file, or -1 when 4 bytes cannot be read.
int DB_ReadRecordCount(FS_DESC* file);
int DB_ReadSatList();
int DB_ReadTpList();
int DB_ReadServList();
int DB_ReadFavNames();
