# Warnings are errors in all of the project's own code.
add_library(vellomar_warnings INTERFACE)
target_compile_options(vellomar_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Werror $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough
    $<$<CXX_COMPILER_ID:GNU>:-Wno-interference-size>
    -Wno-missing-field-initializers)

if(VELLOMAR_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
    if(VELLOMAR_FUZZ)
        # Only so that the one suppression of tests/fuzz/ubsan.supp (inside RapidJSON) applies.
        add_compile_options(-fsanitize-recover=pointer-overflow)
    endif()
endif()
