#pragma once
// The benchmark that shares this folder's headers finds TempDir here.
#include "../support/temp_dir.h"
