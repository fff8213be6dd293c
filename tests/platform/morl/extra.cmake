# The value semantics are checked against an independent script engine.
target_link_libraries(test-morl PRIVATE PkgConfig::DUKTAPE)

# Extension plugins for the plugin-loader tests: one source, one library per fault it shows. Hidden visibility
# and no GNU unique symbols keep the loader from pinning a library, so that closing it really unloads it and
# runs its clean-ups.
if(TARGET test-morl)
  set(morl_test_plugin_dir ${CMAKE_BINARY_DIR}/tests/morl_plugins)
  foreach(fault good wrong_magic truncated bad_cbor wrong_interface other_uri no_metadata no_instance not_extension)
    string(REPLACE "_" "-" suffix ${fault})
    string(TOUPPER ${fault} macro)
    set(plugin velk-morl-test-plugin-${suffix})
    add_library(${plugin} SHARED ${CMAKE_SOURCE_DIR}/tests/plugins/morl_test_plugin/test_plugin.cpp)
    target_link_libraries(${plugin} PRIVATE velk-morl)
    target_compile_definitions(${plugin} PRIVATE VELK_TEST_PLUGIN_FAULT_${macro})
    target_compile_options(${plugin} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)
    set_target_properties(${plugin} PROPERTIES
      CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
      LIBRARY_OUTPUT_DIRECTORY ${morl_test_plugin_dir})
    add_dependencies(test-morl ${plugin})
  endforeach()
  # The start of a real library, its segments cut off: mapping it as it is would fault past the file's end.
  set(truncated_elf ${morl_test_plugin_dir}/libvelk-morl-test-plugin-truncated-elf.so)
  add_custom_command(OUTPUT ${truncated_elf}
    COMMAND head -c 3000 $<TARGET_FILE:velk-morl-test-plugin-good> > ${truncated_elf}
    DEPENDS velk-morl-test-plugin-good VERBATIM)
  add_custom_target(velk-morl-test-plugin-truncated-elf DEPENDS ${truncated_elf})
  add_dependencies(test-morl velk-morl-test-plugin-truncated-elf)
  target_link_libraries(test-morl PRIVATE ${CMAKE_DL_LIBS})
  target_compile_definitions(test-morl PRIVATE VELK_MORL_TEST_PLUGIN_DIR="${morl_test_plugin_dir}")
endif()

# The documents of the native-binding tests, compiled by morlc into the test binary under their files' URLs.
if(TARGET test-morl)
  file(GLOB native_documents CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/data/native/*.morl)
  velk_compile_documents(TARGET test-morl DOCUMENTS ${native_documents}
    URL_PREFIX file://${CMAKE_CURRENT_LIST_DIR}/data/native ENTRIES velMorlTestNativeDocuments)
endif()

# The runner tests run the built runner.
if(TARGET test-morl AND TARGET morl)
  add_dependencies(test-morl morl)
endif()

# The runner's command-line parser, on its own.
if(TARGET test-morl)
  target_link_libraries(test-morl PRIVATE velk-morl-runner-options)
endif()

# The runner tests write pictures for the device pixel ratio.
if(TARGET test-morl)
  target_link_libraries(test-morl PRIVATE PNG::PNG)
endif()
