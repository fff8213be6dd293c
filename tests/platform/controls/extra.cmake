# The image tests write their PNG pictures.
if(TARGET test-controls)
  target_link_libraries(test-controls PRIVATE PNG::PNG)
endif()
