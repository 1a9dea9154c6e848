# velmora_add_test(NAME name SOURCES files... LIBS targets...)
# Builds one GoogleTest program and registers each of its tests with CTest. Tests find the
# shipped tables and texts through VELMORA_DATA_DIR, their own fixtures through
# VELMORA_TEST_SOURCE_DIR (the tests/ folder), whatever the working folder.
include(GoogleTest)

function(velmora_add_test)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${ARG_NAME} PRIVATE VELMORA_DATA_DIR="${VELMORA_DATA_DIR}"
                               VELMORA_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}/tests")
    gtest_discover_tests(${ARG_NAME}
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        DISCOVERY_TIMEOUT 60)
endfunction()

# velmora_add_library(NAME name DIR folder [DEPS targets...] [QT])
# One static library from every .cpp directly inside a source folder, seeing the headers of
# the layers root only (the core, the platform, the ui foundation and the subsystems' ui/
# folders; never the program's app/). QT turns on Qt's meta-object compiler for the folder's
# windows and dialogs.
function(velmora_add_library)
    cmake_parse_arguments(ARG "QT" "NAME;DIR" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
    if(sources)
        add_library(${ARG_NAME} STATIC ${sources})
        target_include_directories(${ARG_NAME} PUBLIC ${VELMORA_LAYERS_ROOT})
        target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS})
        if(ARG_QT)
            set_target_properties(${ARG_NAME} PROPERTIES AUTOMOC ON)
        endif()
    else()
        add_library(${ARG_NAME} INTERFACE)
        target_include_directories(${ARG_NAME} INTERFACE ${VELMORA_LAYERS_ROOT})
        target_link_libraries(${ARG_NAME} INTERFACE ${ARG_DEPS})
    endif()
endfunction()
