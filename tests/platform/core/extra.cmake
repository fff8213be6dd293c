if(NOT TARGET test-core)
  return()
endif()

# Resource sets packed into test-core by velrcc, read back by the round-trip tests; the velrcc tests also run
# the tool directly.
velk_add_resources(test-core NAME core_test_files MANIFEST ${CMAKE_CURRENT_LIST_DIR}/data/resources/files.manifest)

# A large packed file, made at configure time rather than kept in the repository.
set(large_dir ${CMAKE_CURRENT_BINARY_DIR}/core_test_large)
string(REPEAT "A packed line that repeats, so that zlib has something to fold.\n" 40000 large_text)
file(CONFIGURE OUTPUT ${large_dir}/large.txt CONTENT "${large_text}" @ONLY)
file(CONFIGURE OUTPUT ${large_dir}/large.manifest CONTENT "/core-test/large.txt large.txt packed\n" @ONLY)
velk_add_resources(test-core NAME core_test_large MANIFEST ${large_dir}/large.manifest)

target_compile_definitions(test-core PRIVATE VELK_CORE_TEST_LARGE_FILE="${large_dir}/large.txt")
add_dependencies(test-core velrcc)
