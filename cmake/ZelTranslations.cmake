# The languages both programs speak besides English, their source language.
set(ZEL_LANGUAGES de fr es it pl tr ru ar)

# Compiles the catalogs i18n/PROGRAM_LANG.ts of the calling folder into TARGET
# as :/i18n/PROGRAM_LANG.qm. `cmake --build build --target update_translations`
# refreshes every catalog from the sources; translators then fill them in
# Qt Linguist.
function(zel_add_translations target program)
  set(ts_files)
  foreach(lang IN LISTS ZEL_LANGUAGES)
    list(APPEND ts_files ${CMAKE_CURRENT_SOURCE_DIR}/i18n/${program}_${lang}.ts)
  endforeach()
  get_target_property(sources ${target} SOURCES)
  list(TRANSFORM sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
  # The layout marker every catalog carries is asked for in platform_qt.
  qt_add_translations(${target} TS_FILES ${ts_files} RESOURCE_PREFIX /i18n
    SOURCES ${sources} ${PROJECT_SOURCE_DIR}/platform/qt/src/translations.cpp
    LUPDATE_OPTIONS -locations none -no-obsolete)
endfunction()
