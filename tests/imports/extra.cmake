# The image test reads PNG files and runs the image generator; the tests load the plugin from the build.
if(TARGET test-imports)
  target_link_libraries(test-imports PRIVATE PNG::PNG)
  add_dependencies(test-imports estrel-image-generator)
  velk_link_style_plugin(test-imports)
endif()
# The runner tests run the built runner.
if(TARGET test-imports AND TARGET morl)
  add_dependencies(test-imports morl)
endif()
