# Every folder of src/ is one library that may include only from the folders below it.
# Each library gets an include folder of its own holding links to itself and to the folders
# it depends on, and nothing else: an include that reaches above its layer does not compile.
#
#   vellomar_layer(NAME match FOLDER match DEPENDS presentation com ... LIBS Qt6::Quick)
function(vellomar_layer)
    cmake_parse_arguments(L "HEADER_ONLY" "NAME;FOLDER" "DEPENDS;LIBS;SOURCES" ${ARGN})
    set(folder ${CMAKE_SOURCE_DIR}/src/${L_FOLDER})
    set(includes ${CMAKE_BINARY_DIR}/layers/${L_NAME})
    file(MAKE_DIRECTORY ${includes})
    get_filename_component(link_name ${L_FOLDER} NAME)
    file(CREATE_LINK ${folder} ${includes}/${link_name} SYMBOLIC)

    if(NOT L_SOURCES)
        file(GLOB_RECURSE L_SOURCES CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
        # A nested folder that is a layer of its own is not part of this one.
        foreach(nested IN LISTS VELLOMAR_NESTED_LAYERS)
            if(NOT nested STREQUAL L_FOLDER)
                list(FILTER L_SOURCES EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/src/${nested}/")
            endif()
        endforeach()
    endif()
    add_library(${L_NAME} STATIC ${L_SOURCES})
    target_include_directories(${L_NAME} PUBLIC ${includes})
    target_link_libraries(${L_NAME} PUBLIC ${L_DEPENDS} ${L_LIBS} PRIVATE vellomar_warnings)
endfunction()
