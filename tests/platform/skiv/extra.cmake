if(NOT TARGET test-skiv)
  return()
endif()

# Pictures read back through "velres:" URLs by the image tests.
velk_add_resources(test-skiv NAME skiv_test_images MANIFEST ${CMAKE_CURRENT_LIST_DIR}/data/images.manifest)

# The image density tests write their pictures.
target_link_libraries(test-skiv PRIVATE PNG::PNG)

# The documents whose bindings run both natively and interpreted, compiled by morlc into the test binary.
file(GLOB native_documents CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/data/native/*.morl)
velk_compile_documents(TARGET test-skiv DOCUMENTS ${native_documents}
  URL_PREFIX file://${CMAKE_CURRENT_LIST_DIR}/data/native ENTRIES velSkivTestNativeDocuments)
