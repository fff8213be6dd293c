# velk_add_resources(<target> NAME <name> MANIFEST <file> [BASE_DIR <dir>] [ZLIB_FEATURE])
#
# Packs the files a manifest lists (format: platform/tools/velrcc/manifest.h) into one resource set with velrcc
# at build time and appends the generated source to <target>, which must link velk-core. NAME is an identifier
# unique among the sets of the target. Source files are read relative to BASE_DIR (default: the manifest's
# folder). velrcc reports the files it read in a depfile, so editing the manifest or any listed file repacks the
# set. Static initialisers run in link order: call this where the set's registration belongs among <target>'s
# sources. ZLIB_FEATURE makes the set announce the zlib feature on unregistration even without packed files.
function(velk_add_resources target)
  cmake_parse_arguments(R "ZLIB_FEATURE" "NAME;MANIFEST;BASE_DIR" "" ${ARGN})
  if(NOT R_NAME OR NOT R_MANIFEST OR R_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "velk_add_resources(${target} NAME <name> MANIFEST <file> [BASE_DIR <dir>])")
  endif()
  cmake_path(ABSOLUTE_PATH R_MANIFEST BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE manifest)
  if(R_BASE_DIR)
    cmake_path(ABSOLUTE_PATH R_BASE_DIR BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE base)
  else()
    cmake_path(GET manifest PARENT_PATH base)
  endif()
  set(output ${CMAKE_CURRENT_BINARY_DIR}/resource_sets/${R_NAME}.cpp)
  set(zlib_feature "")
  if(R_ZLIB_FEATURE)
    set(zlib_feature --zlib-feature)
  endif()
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/resource_sets
    COMMAND velrcc --name ${R_NAME} --base-dir ${base} --depfile ${output}.d ${zlib_feature} -o ${output} ${manifest}
    DEPENDS velrcc ${manifest}
    DEPFILE ${output}.d
    COMMENT "Packing resource set ${R_NAME}"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()
