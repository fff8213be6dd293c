# Draws the module's images. Its output is kept in imports/VelkSkiv/Controls/Estrel/images/; the image test
# regenerates them and expects the same bytes.
add_executable(estrel-image-generator ${CMAKE_CURRENT_SOURCE_DIR}/images/generate_images.cpp)
target_link_libraries(estrel-image-generator PRIVATE PNG::PNG)
