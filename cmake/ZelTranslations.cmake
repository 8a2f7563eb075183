# The languages both programs speak besides English, their source language.
set(ZEL_LANGUAGES de fr es it pl tr ru ar)

# zel_add_translations(TARGET PROGRAM [OTHER_TARGET...]): compiles the
# catalogs i18n/PROGRAM_LANG.ts of the calling folder into TARGET as
# :/i18n/PROGRAM_LANG.qm, their texts taken from the sources of TARGET and
# the other targets named. `cmake --build build --target update_translations`
# refreshes every catalog from the sources; translators then fill them in
# Qt Linguist.
function(zel_add_translations target program)
  set(ts_files)
  foreach(lang IN LISTS ZEL_LANGUAGES)
    list(APPEND ts_files ${CMAKE_CURRENT_SOURCE_DIR}/i18n/${program}_${lang}.ts)
  endforeach()
  set(all_sources)
  foreach(source_target IN ITEMS ${target} ${ARGN})
    get_target_property(sources ${source_target} SOURCES)
    get_target_property(folder ${source_target} SOURCE_DIR)
    list(TRANSFORM sources PREPEND ${folder}/ REGEX "^[^/]")
    list(APPEND all_sources ${sources})
  endforeach()
  # The layout marker every catalog carries is asked for in platform_qt.
  qt_add_translations(${target} TS_FILES ${ts_files} RESOURCE_PREFIX /i18n
    SOURCES ${all_sources} ${PROJECT_SOURCE_DIR}/platform/qt/src/translations.cpp
    LUPDATE_OPTIONS -locations none -no-obsolete)
endfunction()
