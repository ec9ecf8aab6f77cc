# Shared build helpers.

set(QVX_WARNINGS -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)

if(QVX_SANITIZE)
    set(QVX_SAN_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_compile_options(${QVX_SAN_FLAGS})
    add_link_options(${QVX_SAN_FLAGS})
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        # Coverage instrumentation everywhere, so that fuzz targets are guided
        # through the library code and not only through their own entry.
        add_compile_options(-fsanitize=fuzzer-no-link)
        set(QVX_FUZZ ON)
    endif()
    add_compile_definitions(QVX_SANITIZED=1)
endif()

# QVX_SKIP (a list of folder names, e.g. "grid;core") leaves folders out of a
# local build while someone is in the middle of changing them.
function(qvx_add_subdirectory dir)
    get_filename_component(leaf ${dir} NAME)
    if(leaf IN_LIST QVX_SKIP)
        return()
    endif()
    # A folder named here that does not build is a mistake, not a folder to
    # leave out quietly.
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
        message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${dir} has no CMakeLists.txt")
    endif()
    add_subdirectory(${dir})
endfunction()

# qvx_library(name STATIC|SHARED SOURCES ... [DEPS libs...])
# The layers are shared libraries whatever the kind says: the host program
# and the dialogs library it loads at run time must share one window
# system, one core module and one host, as the processes they stand for do.
function(qvx_library name kind)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_library(${name} SHARED ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET default VISIBILITY_INLINES_HIDDEN OFF)
    target_compile_options(${name} PRIVATE ${QVX_WARNINGS})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    if(ARG_DEPS)
        target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    endif()
endfunction()

# qvx_test(name SOURCES ... DEPS ...): one GoogleTest binary per area.
function(qvx_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE ${QVX_WARNINGS})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE
        QVX_SOURCE_DIR="${CMAKE_SOURCE_DIR}" QVX_BINARY_DIR="${CMAKE_BINARY_DIR}")
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QVX_TEST=1;QVX_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# qvx_fuzz(name SOURCE file DEPS ... [CORPUS dir]): a libFuzzer target, built
# only in the sanitizer build with clang, and run briefly as a test.
function(qvx_fuzz name)
    cmake_parse_arguments(ARG "" "SOURCE;CORPUS" "DEPS" ${ARGN})
    if(NOT QVX_FUZZ)
        return()
    endif()
    add_executable(${name} ${ARG_SOURCE})
    target_compile_options(${name} PRIVATE ${QVX_WARNINGS})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set(corpus ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name})
    if(ARG_CORPUS)
        set(corpus ${ARG_CORPUS})
    endif()
    # The fuzzer adds what it finds to its first corpus folder: give it a
    # copy, so the seeds in the source tree stay as they are.
    set(work ${CMAKE_BINARY_DIR}/fuzz-work/${name})
    add_test(NAME ${name} COMMAND sh -c "rm -rf '${work}' && mkdir -p '${work}/corpus' && cp -r '${corpus}/.' '${work}/corpus/' 2>/dev/null; exec \"$0\" -max_total_time=10 -rss_limit_mb=2048 -timeout=10 -artifact_prefix='${work}/' '${work}/corpus'" $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QVX_TEST=1;QVX_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# qvx_bench(name SOURCES ... DEPS ...): a Google Benchmark program, run by ./run bench.
function(qvx_bench name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    if(NOT benchmark_FOUND)
        return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE ${QVX_WARNINGS})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/bench)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
    target_compile_definitions(${name} PRIVATE QVX_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endfunction()

# qvx_embed(target NAMESPACE ns FILES f1 f2 ... BASE dir)
# Embeds files into target as bytes, with a table of (relative name, data, size)
# returned by `<ns>_embeddedFiles()` declared in platform/paint/Embedded.h style:
#   struct EmbeddedFile { const char* name; const unsigned char* data; size_t size; };
function(qvx_embed target)
    cmake_parse_arguments(ARG "" "SYMBOL;BASE" "FILES" ${ARGN})
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${ARG_SYMBOL}_embedded.cpp)
    set(body "// Generated: embedded resource files.\n#include <cstddef>\n")
    set(table "")
    set(i 0)
    foreach(f ${ARG_FILES})
        file(RELATIVE_PATH rel ${ARG_BASE} ${f})
        string(APPEND body "__asm__(\".section .rodata\\n.global qvxres_${ARG_SYMBOL}_${i}\\n.balign 16\\nqvxres_${ARG_SYMBOL}_${i}:\\n.incbin \\\"${f}\\\"\\n.byte 0\\n.global qvxres_${ARG_SYMBOL}_${i}_end\\nqvxres_${ARG_SYMBOL}_${i}_end:\\n.previous\\n\");\n")
        string(APPEND body "extern \"C\" const unsigned char qvxres_${ARG_SYMBOL}_${i}[];\nextern \"C\" const unsigned char qvxres_${ARG_SYMBOL}_${i}_end[];\n")
        string(APPEND table "    {\"${rel}\", qvxres_${ARG_SYMBOL}_${i}, static_cast<std::size_t>(qvxres_${ARG_SYMBOL}_${i}_end - qvxres_${ARG_SYMBOL}_${i} - 1)},\n")
        math(EXPR i "${i}+1")
    endforeach()
    string(APPEND body "namespace {\nstruct Entry { const char* name; const unsigned char* data; std::size_t size; };\nconst Entry kFiles[] = {\n${table}    {nullptr, nullptr, 0}};\n}\n")
    string(APPEND body "extern \"C\" const void* qvx_embedded_${ARG_SYMBOL}() { return kFiles; }\n")
    file(GENERATE OUTPUT ${out} CONTENT "${body}")
    target_sources(${target} PRIVATE ${out})
    set_source_files_properties(${out} PROPERTIES OBJECT_DEPENDS "${ARG_FILES}")
endfunction()
