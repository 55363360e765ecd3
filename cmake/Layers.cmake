# Every folder of src/ is one library that may include only from the folders below it.
# Each library gets an include folder of its own holding links to itself and to the folders
# it depends on, and nothing else: an include that reaches above its layer does not compile.
#
#   vellomar_layer(NAME match FOLDER match DEPENDS presentation com LIBS Qt6::Quick
#                  QML_URI Vellomar.Match)
#
# QML_DEPENDENCIES names the QML modules whose types the module's C++ types derive from.
# With QML_URI, the folder's qml/ files (any depth) form a QML module of that name, backed by the
# library; a file that begins with "pragma Singleton" is a singleton. The application imports
# every such module's static plugin (see src/app).
function(vellomar_layer)
    cmake_parse_arguments(L "" "NAME;FOLDER;QML_URI" "DEPENDS;LIBS;SOURCES;QML_DEPENDENCIES" ${ARGN})
    set(folder ${CMAKE_SOURCE_DIR}/src/${L_FOLDER})
    set(includes ${CMAKE_BINARY_DIR}/layers/${L_NAME})
    file(MAKE_DIRECTORY ${includes})
    get_filename_component(link_name ${L_FOLDER} NAME)
    if(L_FOLDER MATCHES "/")
        # A nested layer (platform/desktop) keeps its path.
        get_filename_component(parent ${L_FOLDER} DIRECTORY)
        file(MAKE_DIRECTORY ${includes}/${parent})
        set(link_name ${L_FOLDER})
    endif()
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
    if(VELLOMAR_CLIENT)
        set_target_properties(${L_NAME} PROPERTIES AUTOMOC ON)
    endif()
    target_include_directories(${L_NAME} PUBLIC ${includes})
    target_link_libraries(${L_NAME} PUBLIC ${L_DEPENDS} ${L_LIBS})
    target_compile_options(${L_NAME} PRIVATE ${VELLOMAR_WARNING_FLAGS})
    list(FILTER L_SOURCES INCLUDE REGEX "\\.cpp$")
    set_source_files_properties(${L_SOURCES} TARGET_DIRECTORY ${L_NAME}
        PROPERTIES COMPILE_OPTIONS "${VELLOMAR_OWN_SOURCE_FLAGS}")

    # The headers nearly every file of a Qt layer reads, compiled once.
    if(L_LIBS MATCHES "Qt6::" OR L_DEPENDS)
        target_precompile_headers(${L_NAME} PRIVATE
            <QObject> <QString> <QPointer> <QImage> <functional> <memory> <optional> <string> <vector>)
    endif()

    if(L_QML_URI)
        file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/qml/*.qml)
        foreach(qml IN LISTS qml_files)
            file(STRINGS ${folder}/${qml} first_line LIMIT_COUNT 1)
            if(first_line MATCHES "pragma Singleton")
                set_source_files_properties(${qml} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
            endif()
        endforeach()
        string(REPLACE "." "/" module_path ${L_QML_URI})
        qt_add_qml_module(${L_NAME}
            URI ${L_QML_URI}
            VERSION 1.0
            QML_FILES ${qml_files}
            OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/${module_path}
            RESOURCE_PREFIX /qt/qml
            DEPENDENCIES ${L_QML_DEPENDENCIES}
        )
        set_property(GLOBAL APPEND PROPERTY VELLOMAR_QML_PLUGINS ${L_NAME}plugin)
        string(REPLACE "." "_" plugin_class ${L_QML_URI})
        set_property(GLOBAL APPEND PROPERTY VELLOMAR_QML_PLUGIN_CLASSES ${plugin_class}Plugin)
    endif()
endfunction()
