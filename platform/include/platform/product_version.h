#pragma once
// The one version of both products, from the top-level CMakeLists.txt, and
// the day the tree was configured: every About box, --version, package and
// manual page takes them from here.
namespace platform {

// "2.0".
const char* productVersion();
// YYYY-MM-DD in UTC; SOURCE_DATE_EPOCH fixes it for a reproducible build.
const char* buildDate();

} // namespace platform
