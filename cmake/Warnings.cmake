# Warnings are errors in all of the project's own code (not in what Qt generates for it).
set(VELLOMAR_WARNING_FLAGS
    -Wall -Wextra -Wpedantic -Werror -Wshadow=local -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough -Wno-interference-size
    -Wno-missing-field-initializers)
add_library(vellomar_warnings INTERFACE)
target_compile_options(vellomar_warnings INTERFACE ${VELLOMAR_WARNING_FLAGS})

if(VELLOMAR_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
