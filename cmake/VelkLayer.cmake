# Each layer of the platform is one library made of every source in its src/ folder,
# with its public headers in include/. Layers are listed top down; a layer links the ones above it.
function(velk_add_layer name dir)
  cmake_parse_arguments(L "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/src/*.cpp)
  if(sources)
    add_library(${name} SHARED ${sources})
  else()
    add_library(${name} INTERFACE)
  endif()
  if(sources)
    target_include_directories(${name} PUBLIC ${dir}/include PRIVATE ${dir}/src)
    target_link_libraries(${name} PUBLIC ${L_DEPS} PRIVATE ${L_PRIVATE_DEPS})
  else()
    target_include_directories(${name} INTERFACE ${dir}/include)
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()

# One GoogleTest binary per folder of tests; each of its cases is a CTest test of its own, named
# "<binary>.<suite>.<case>", so that ctest lists them and runs them in parallel. The target velk-tests builds
# every binary with what its tests run.
function(velk_add_test_binary name dir)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${dir})
  target_link_libraries(${name} PRIVATE ${T_DEPS} velk-test-support GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    VELK_TEST_DATA_DIR="${dir}/data"
    VELK_BUILD_DIR="${CMAKE_BINARY_DIR}"
    VELK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  add_dependencies(velk-tests ${name})
  # Listed when ctest runs rather than after each link; a sanitizer build starts slowly on a busy machine.
  gtest_discover_tests(${name} TEST_PREFIX ${name}. EXTRA_ARGS --gtest_brief=1 NO_PRETTY_VALUES
    DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# One benchmark binary per folder under bench/.
function(velk_add_bench_binary name dir)
  cmake_parse_arguments(B "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${B_DEPS} velk-test-support benchmark::benchmark benchmark::benchmark_main)
endfunction()
