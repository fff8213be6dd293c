# The style core: the attached style object, its defaults and the theme fonts. The plugin library is built
# from the same objects.
file(GLOB estrel_style_core_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_library(estrel-style-core OBJECT ${estrel_style_core_sources})
target_include_directories(estrel-style-core PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(estrel-style-core PUBLIC velk-controls)
set_target_properties(estrel-style-core PROPERTIES
  POSITION_INDEPENDENT_CODE ON
  CXX_VISIBILITY_PRESET hidden
  VISIBILITY_INLINES_HIDDEN ON)

# bench/ is configured after this folder: link its style benchmark once every folder is known.
function(estrel_link_style_bench)
  if(TARGET bench-style)
    target_link_libraries(bench-style PRIVATE estrel-style-core)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL estrel_link_style_bench)
