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

