# velk_link_style_plugin(<target>)
#
# For a program that loads the Estrel style plugin from the build and checks it against its parts: builds the
# plugin first, links the document registry's lookup rules and the loader, and defines VELK_ESTREL_PLUGIN (the
# library's path), VELK_ESTREL_RESOURCE_DIR, VELK_ESTREL_DOCUMENTS (the compiled documents' types, comma
# separated), VELK_NM and VELK_OBJCOPY.
function(velk_link_style_plugin target)
  set(plugin velkskivcontrols2estrelstyleplugin)
  get_target_property(resource_dir ${plugin} ESTREL_RESOURCE_DIR)
  get_target_property(documents ${plugin} ESTREL_DOCUMENTS_TEXT)
  add_dependencies(${target} ${plugin})
  target_link_libraries(${target} PRIVATE estrel-document-registry ${CMAKE_DL_LIBS})
  target_compile_definitions(${target} PRIVATE
    VELK_ESTREL_PLUGIN="$<TARGET_FILE:${plugin}>"
    VELK_ESTREL_RESOURCE_DIR="${resource_dir}"
    VELK_ESTREL_DOCUMENTS="${documents}"
    VELK_NM="${CMAKE_NM}"
    VELK_OBJCOPY="${CMAKE_OBJCOPY}")
endfunction()
