# What every target of the tree shares, and the few kinds of target that it has.
include(GoogleTest)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Wno-missing-field-initializers -Werror
                    -fPIC -fno-semantic-interposition)
# Keep to the default linker: lld 14 loses unwind records of optimised code, and an exception then aborts.
set(CMAKE_CXX_COMPILE_OPTIONS_PIE -fPIC)  # so that one precompiled header serves libraries and programs

# Source files are compiled in batches, which share the reading of headers. So the names in the unnamed
# namespaces of one target must differ.
set(CMAKE_UNITY_BUILD ON)
set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)

add_library(pkvi17-common OBJECT ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
target_include_directories(pkvi17-common PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(pkvi17-common PUBLIC Qt6::Widgets Qt6::Svg Qt6::Sql pugixml::pugixml)
# Only what uses sockets links Qt Network, but every target compiles as if it did, so that all can share one
# precompiled header.
target_include_directories(pkvi17-common SYSTEM PUBLIC $<TARGET_PROPERTY:Qt6::Network,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_definitions(pkvi17-common PUBLIC $<TARGET_PROPERTY:Qt6::Network,INTERFACE_COMPILE_DEFINITIONS>)
target_precompile_headers(pkvi17-common PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)

# Gives a target the include path, Qt and the precompiled header.
function(pkvi17_target target)
    target_link_libraries(${target} PUBLIC pkvi17-common)
    target_precompile_headers(${target} REUSE_FROM pkvi17-common)
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
endfunction()

# Adds sources to both builds of the module; those behind CURRENT_ONLY are left out of the earlier one.
function(pkvi17_module_sources)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" CURRENT_ONLY)
    target_sources(module-current PRIVATE ${arg_UNPARSED_ARGUMENTS} ${arg_CURRENT_ONLY})
    target_sources(module-earlier PRIVATE ${arg_UNPARSED_ARGUMENTS})
endfunction()

# pkvi17_test(NAME source... [LINK library...] [NEEDS target...]) makes build/bin/tessor-NAME-tests.
# NEEDS lists what the tests load or start at run time.
function(pkvi17_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK;NEEDS")
    set(target tessor-${name}-tests)
    add_executable(${target} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${target} PRIVATE ${arg_LINK} test-kit)
    target_precompile_headers(${target} REUSE_FROM test-kit)
    if(arg_NEEDS)
        add_dependencies(${target} ${arg_NEEDS})
    endif()
    gtest_discover_tests(${target} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
endfunction()
