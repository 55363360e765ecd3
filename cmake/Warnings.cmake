# Warnings are errors in all of the project's own code. What Qt generates for a QML module
# shadows its own locals, so that one warning is given to the project's sources alone.
set(VELLOMAR_WARNING_FLAGS
    -Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough $<$<CXX_COMPILER_ID:GNU>:-Wno-interference-size>
    -Wno-missing-field-initializers
    # g++ 12 reports std::string concatenations at -O2 as out of bounds, falsely.
    $<$<CXX_COMPILER_ID:GNU>:-Wno-array-bounds> $<$<CXX_COMPILER_ID:GNU>:-Wno-stringop-overflow>)
set(VELLOMAR_OWN_SOURCE_FLAGS $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>)
add_library(vellomar_warnings INTERFACE)
target_compile_options(vellomar_warnings INTERFACE ${VELLOMAR_WARNING_FLAGS} ${VELLOMAR_OWN_SOURCE_FLAGS})

if(VELLOMAR_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

if(VELLOMAR_FUZZ)
    # Everything is instrumented for coverage and checked by the sanitizers; only the fuzz
    # targets link the fuzzer's own main.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    # Only so that the one suppression of tests/fuzz/ubsan.supp (inside RapidJSON) applies.
    add_compile_options(-fsanitize-recover=pointer-overflow)
    add_link_options(-fsanitize=address,undefined)
endif()
