if(TARGET test-style)
  target_link_libraries(test-style PRIVATE estrel-style-core)
endif()
