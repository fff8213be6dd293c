# The module's documents: one list, ESTREL_DOCUMENTS, that feeds the document resource set, the compiled
# documents and the registry, so that they cannot drift apart. It holds, in the order of the module listing,
# each control type whose document the listing names and the module's folder holds; documents join as they
# are written.
file(STRINGS ${estrel_module_dir}/morldir estrel_listing_lines)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${estrel_module_dir}/morldir)
# Globbed so that a new document reconfigures the build.
file(GLOB estrel_present_documents CONFIGURE_DEPENDS ${estrel_module_dir}/*.morl)

set(ESTREL_DOCUMENTS "")
foreach(line IN LISTS estrel_listing_lines)
  if(line MATCHES "^([A-Za-z]+) [0-9]+\\.[0-9]+ ([A-Za-z]+)\\.morl$")
    set(type ${CMAKE_MATCH_1})
    if(EXISTS ${estrel_module_dir}/${type}.morl AND NOT type IN_LIST ESTREL_DOCUMENTS)
      list(APPEND ESTREL_DOCUMENTS ${type})
    endif()
  endif()
endforeach()
foreach(file IN LISTS estrel_present_documents)
  get_filename_component(type ${file} NAME_WE)
  if(NOT type IN_LIST ESTREL_DOCUMENTS)
    message(WARNING "${file}: the module listing names no such document; it is left out of the plugin")
  endif()
endforeach()
