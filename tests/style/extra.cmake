if(TARGET test-style)
  target_link_libraries(test-style PRIVATE estrel-style-core)
  velk_link_style_plugin(test-style)
endif()
